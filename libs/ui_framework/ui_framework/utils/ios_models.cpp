/*
 * Finds the screen density and bottom inset of an Apple device by scanning a fixed table for its
 * hardware identifier. An identifier that no row lists is replaced by a known one and looked up
 * again, so the caller gets a row in either case. The rows have static storage, so the returned
 * reference stays valid for the whole run.
 */
#include "ui_framework/utils/ios_models.h"

#include <algorithm>

namespace ui_framework {
namespace {

// A row has room for four identifiers, and the slots it does not fill are empty strings. Leaving
// out the last value means no bottom inset.
constexpr IosModel models[] = {
    {"iPod Touch 5", {"iPod7,1"}, 326},
    {"iPhone 4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}, 326},
    {"iPhone 4s", {"iPhone4,1"}, 326},
    {"iPhone 5", {"iPhone5,1", "iPhone5,2"}, 326},
    {"iPhone 5c", {"iPhone5,3", "iPhone5,4"}, 326},
    {"iPhone 5s", {"iPhone6,1", "iPhone6,2"}, 326},
    {"iPhone 6", {"iPhone7,2"}, 326},
    {"iPhone 6 Plus", {"iPhone7,1"}, 440},
    {"iPhone 6s", {"iPhone8,1"}, 326},
    {"iPhone 6s Plus", {"iPhone8,2"}, 440},
    {"iPhone 7", {"iPhone9,1", "iPhone9,3"}, 326},
    {"iPhone 7 Plus", {"iPhone9,2", "iPhone9,4"}, 440},
    {"iPhone SE", {"iPhone8,4"}, 326},
    {"iPhone 8", {"iPhone10,1", "iPhone10,4"}, 326},
    {"iPhone 8 Plus", {"iPhone10,2", "iPhone10,5"}, 326},
    {"iPhone X", {"iPhone10,3", "iPhone10,6"}, 462, true},
    {"iPhone XR", {"iPhone11,8"}, 326, true},
    {"iPhone XS", {"iPhone11,2"}, 462, true},
    {"iPhone XS Max", {"iPhone11,4", "iPhone11,6"}, 512, true},
    {"iPhone 11", {"iPhone12,1"}, 326, true},
    {"iPhone 11 Pro", {"iPhone12,3"}, 462, true},
    {"iPhone 11 Pro Max", {"iPhone12,5"}, 512, true},
    {"iPhone SE 2", {"iPhone12,8"}, 326},
    {"iPhone 12 Mini", {"iPhone13,1"}, 462, true},
    {"iPhone 12", {"iPhone13,2"}, 462, true},
    {"iPhone 12 Pro", {"iPhone13,3"}, 462, true},
    {"iPhone 12 Pro Max", {"iPhone13,4"}, 512, true},
    {"iPhone 13 Pro", {"iPhone14,2"}, 462},
    {"iPhone 13 Pro Max", {"iPhone14,3"}, 462},
    {"iPhone 13 Mini", {"iPhone14,4"}, 462},
    {"iPhone 13", {"iPhone14,5"}, 462},
    {"iPad 2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}, 326},
    {"iPad 3", {"iPad3,1", "iPad3,2", "iPad3,3"}, 264},
    {"iPad 4", {"iPad3,4", "iPad3,5", "iPad3,6"}, 264},
    {"iPad Air", {"iPad4,1", "iPad4,2", "iPad4,3"}, 264},
    {"iPad Air 2", {"iPad5,3", "iPad5,4"}, 264},
    {"iPad Mini", {"iPad2,5", "iPad2,6", "iPad2,7"}, 163},
    {"iPad Mini 2", {"iPad4,4", "iPad4,5", "iPad4,6"}, 326},
    {"iPad Mini 3", {"iPad4,7", "iPad4,8", "iPad4,9"}, 326},
    {"iPad Mini 4", {"iPad5,1", "iPad5,2"}, 326},
    {"iPad Pro", {"iPad6,3", "iPad6,4", "iPad6,7", "iPad6,8"}, 264},
};

// Must stay listed in a row above, or findIosModel would call itself without end for an unknown
// identifier.
constexpr std::string_view identifierOfUnknownModels = "iPhone10,1";

} // namespace

const IosModel& findIosModel(std::string_view identifier)
{
    for (const IosModel& model : models) {
        // An empty identifier equals the unused slots, so without this check it would match the
        // first row, which fills only one of its four.
        if (!identifier.empty() && std::ranges::count(model.identifiers, identifier) > 0)
            return model;
    }
    // "iPhone99,1", for example, matches no row, and the second call returns the row with 326
    // pixels per inch.
    return findIosModel(identifierOfUnknownModels);
}

} // namespace ui_framework
