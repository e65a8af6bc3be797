#pragma once

#include <string_view>

namespace app_framework {

/// The platform flags that choose the director's transitions and its way with keys.
struct FrameworkConfig {
    bool isAndroid = false;
    bool isIos = false;
    bool isTv = false;

    /// Forces "ios", "android" or "androidtv". It only ever turns flags on.
    void setOs(std::string_view os)
    {
        isIos |= os == "ios";
        isAndroid |= os == "android" || os == "androidtv";
        isTv |= os == "androidtv";
    }
};

} // namespace app_framework
