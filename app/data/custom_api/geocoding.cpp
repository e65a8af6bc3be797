/*
 * Turns a typed address into a geocoding request, and the GeoJSON answer into address candidates.
 * The search text has its Polish letters folded and is then percent-encoded apart from its commas.
 * A complete feature of the answer becomes a candidate unless it repeats an earlier one, and the
 * typed building number may be added as an unconfirmed candidate.
 */
#include "app/data/custom_api/geocoding.h"

#include <algorithm>

#include "app/data/backend_connection.h"
#include "app/misc/text_forms.h"
#include "platform/core/encoding.h"

namespace fuvo::custom_api {
namespace {

// Street Długa, number 5 and city Łódź give "Dluga 5,Lodz"; an empty number or city adds no
// separator.
std::string searchText(const AddressSearchQuery& typed)
{
    std::string text = typed.street;
    if (!typed.building_number.empty())
        text += " " + typed.building_number;
    if (!typed.city.empty())
        text += (text.empty() ? "" : ",") + typed.city;
    return foldPolishLetters(text);
}

std::string encodeKeepingCommas(std::string_view text)
{
    std::string encoded;
    for (const char byte : text)
        encoded += byte == ',' ? "," : platform::percentEncode({&byte, 1});
    return encoded;
}

// The text is built before the number is moved away, and anew each time, so that it matches the
// number given.
AddressCandidate withNumber(AddressCandidate candidate, std::string number)
{
    candidate.formatted = candidate.street + " " + number + ", " + candidate.city;
    candidate.building_number = std::move(number);
    return candidate;
}

std::optional<AddressCandidate> candidateOf(JsonReader feature)
{
    const JsonReader properties = feature["properties"];
    const auto city = properties["city"].text();
    // A place without a street name goes by its suburb.
    const auto street = properties["street"].text() ? properties["street"].text() : properties["suburb"].text();
    const auto number = properties["housenumber"].text();
    const auto latitude = properties["lat"].number();
    const auto longitude = properties["lon"].number();
    if (!city || !street || !number || !latitude || !longitude)
        return std::nullopt;
    return withNumber({.latitude = *latitude,
                       .longitude = *longitude,
                       .city = *city,
                       .street = *street,
                       .postcode = properties["postcode"].as<std::string>()},
                      *number);
}

// Coordinates and postcode do not count, so features that differ just in these are taken as the
// same address.
std::string identityOf(const AddressCandidate& candidate)
{
    return candidate.street + candidate.building_number + candidate.city;
}

} // namespace

std::string geocodingUrl(const Config::Geocoding& service, const AddressSearchQuery& typed)
{
    return joinAddress(service.host, "/v1/geocode/search") + "?text=" + encodeKeepingCommas(searchText(typed)) +
           "&apiKey=" + platform::percentEncode(service.apiKey) + "&limit=12&lang=pl&filter=countrycode:pl";
}

std::optional<std::vector<AddressCandidate>> addressCandidates(JsonReader answer, const std::string& typedNumber)
{
    // An empty list gives nothing as well, whereas features that are all incomplete give an empty
    // vector.
    const auto features = answer["features"].entries();
    if (features.empty() || !features.front()["properties"]["formatted"].isPresent())
        return std::nullopt;

    std::vector<AddressCandidate> candidates;
    for (const JsonReader feature : features) {
        const auto candidate = candidateOf(feature);
        if (candidate && std::ranges::count(candidates, identityOf(*candidate), identityOf) == 0)
            candidates.push_back(*candidate);
    }

    // The service may not know a new building, so the customer can keep the typed number on the best match.
    const auto best = candidateOf(features.front());
    // When 12A is typed and the answer holds 12, with a postcode, and then 14, a third candidate
    // 12A is added at the coordinates of 12. The comparison is exact, so 12a does not count as
    // 12A.
    const bool isNumberKnown = std::ranges::count(candidates, typedNumber, &AddressCandidate::building_number) > 0;
    if (features.size() > 1 && best && !best->postcode.empty() && !isNumberKnown) {
        candidates.push_back(withNumber(*best, typedNumber));
        candidates.back().not_confirmed = true;
    }
    return candidates;
}

} // namespace fuvo::custom_api
