/*
 * Lowers the text once and then each name, and keeps the products where find succeeds; an empty
 * text is found in every name, so it returns the whole list.
 */
#include "app/fragments/store_search/product_search.h"

#include "platform/core/utf8.h"

namespace fuvo {

ProductList searchProducts(const ProductList& products, std::string_view text)
{
    const std::string wanted = platform::utf8::lower(text);
    ProductList hits;
    for (const ProductPtr& product : products) {
        if (platform::utf8::lower(product->name).find(wanted) != std::string::npos)
            hits.push_back(product);
    }
    return hits;
}

} // namespace fuvo
