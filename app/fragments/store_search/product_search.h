#pragma once

#include <string_view>

#include "app/data/records/product.h"

namespace fuvo {

/// The products whose names contain the text, in their order. Case does not count, and no character has a meaning.
[[nodiscard]] ProductList searchProducts(const ProductList& products, std::string_view text);

} // namespace fuvo
