/*
 * Translates a product's allergen keys into one Polish line by looking each up in a fixed table. A
 * key missing from the table is not shown, but it makes the line end with the advice to ask the
 * seller.
 */
#include "app/services/allergen.h"

#include <algorithm>

namespace fuvo {
namespace {

struct Allergen {
    std::string_view key;
    std::string_view name;
};

// The keys are the backend's, misspellings included.
constexpr Allergen allergens[] = {
    {"eggs", "jajka"},
    {"fish", "ryby"},
    {"diary", "mleko i przetwory mleczne"},
    {"nuts", "orzechy"},
    {"soya", "soja"},
    {"peanuts", "orzeszki ziemne"},
    {"muscles", "mięczaki"},
    {"shellfish", "skorupiaki"},
    {"lupin", "łubin"},
    {"mustard", "gorczyca"},
    {"celery", "seler"},
    {"gluten", "gluten i zboża zawierające gluten"},
    {"sesame", "sezam"},
};

constexpr auto askTheSeller = "*Jeśli masz alergie i nie jesteś pewien tego produktu, skontaktuj się z sprzedawcą w "
                              "celu uzyskania pełnych informacji.";

} // namespace

std::optional<std::string_view> allergen::get(std::string_view key)
{
    const auto* entry = std::ranges::find(allergens, key, &Allergen::key);
    if (entry == std::end(allergens))
        return std::nullopt;
    // The view points at a string literal, so it stays valid for the whole run.
    return entry->name;
}

std::string allergen::getString(const std::vector<std::string>& keys)
{
    std::string line;
    bool isComplete = true;
    for (const std::string& key : keys) {
        if (const auto name = get(key))
            line.append(line.empty() ? "*Alergeny: " : ", ").append(*name);
        else
            isComplete = false;
    }
    // No keys, or none that are known, leave only the advice. Otherwise "eggs" and "fish" give
    // "*Alergeny: jajka, ryby", and one more, unknown key adds the advice on a new line.
    if (line.empty())
        return askTheSeller;
    return isComplete ? line : line + "\n" + askTheSeller;
}

} // namespace fuvo
