/*
 * Builds web addresses for a point or a street address from the configured bases, and opens the
 * dialler for a phone number. The address builders only return text, while dial acts on the system
 * at once.
 */
#include "app/misc/outside_links.h"

#include "app/misc/text_forms.h"
#include "app_framework/resources/strings.h"
#include "platform/core/encoding.h"
#include "platform/services/system.h"

namespace fuvo {
namespace {

constexpr auto closestZoom = "20z";

// The blank comes only with a text to follow it, so an address without a city does not end in one.
std::string afterBlank(const std::string& part)
{
    return part.empty() ? part : ' ' + part;
}

} // namespace

std::string mapUrl(const Config::Maps& maps, GeoPoint location)
{
    return maps.base_url + "/maps/@" + numberText(location.latitude) + ',' + numberText(location.longitude) + ',' +
           closestZoom;
}

std::string placeUrl(const Config::Maps& maps, const StoreAddressInformation& address)
{
    const std::string city = address.city.empty() ? "" : address.city + ' ';
    const std::string place = city + streetAndNumber(address.street, address.building_number);
    // The replacement has to follow the encoding, since "%20" stands for a blank only in the
    // encoded text.
    return maps.place_url + replaceAll(platform::percentEncode(place), "%20", "+");
}

std::string directionsUrl(const Config::Maps& maps, const StoreAddressInformation& address)
{
    const std::string place = streetAndNumber(address.street, address.building_number) + afterBlank(address.city);
    return maps.directions_url + platform::percentEncode(place);
}

void dial(platform::System& system, const app_framework::Strings& strings, platform::Owner owner,
          std::string_view phoneNumber)
{
    std::string digits{phoneNumber};
    // "+48 600-100-200" becomes "48600100200", and the plus is put back in the address below. A
    // number without its country prefix would get the plus too, so callers must include the
    // prefix.
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    if (digits.empty())
        return;

    system.requestCallPermission({.title = strings.getKey("persmission_call_title"),
                                  .description = strings.getKey("persmission_call_description"),
                                  .settingsTitle = strings.getKey("word_warning"),
                                  .settingsDescription = strings.getKey("persmission_call_description_2")},
                                 std::move(owner), [](bool) {});
    system.openUrl("tel:+" + digits);
}

} // namespace fuvo
