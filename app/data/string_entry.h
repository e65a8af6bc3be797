#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app_framework/resources/strings.h"

namespace fuvo {

/// A line of a language's table, as constant data.
struct StringEntry {
    std::string_view key;
    std::string_view text;
};

[[nodiscard]] inline app_framework::StringTable makeStringTable(std::span<const StringEntry> entries)
{
    app_framework::StringTable table;
    for (const auto& [key, text] : entries)
        table.emplace(key, std::string{text});
    return table;
}

} // namespace fuvo
