/*
 * Names cuisines from a fixed table and works out which of them a set of stores offers. setup
 * gathers the stores' tags and then walks the table, so the result follows the table's order and
 * getAll shows the outcome of the latest setup.
 */
#include "app/services/categories.h"

#include <algorithm>
#include <set>

namespace fuvo {
namespace {

// The place of an entry in the table below is also its place in the list that getAll returns, so
// moving a row changes the order.
struct Cuisine {
    std::string_view tag;
    std::string_view name;
};

// The tags are the backend's, misspellings included.
constexpr Cuisine cuisines[] = {
    {"italian", "włoska"},
    {"asian", "azjatycka"},
    {"dinner", "obiady"},
    {"vege", "wegetariańska"},
    {"vegan", "wegańska"},
    {"glutenfree", "gluten free"},
    {"soyafree", "soya free"},
    {"burger", "burgery"},
    {"sushi", "sushi"},
    {"pizza", "pizza"},
    {"spanish", "hiszpańska"},
    {"dumplings", "pierogi"},
    {"bowl", "bowl"},
    {"american", "amerykańska"},
    {"australian", "australijska"},
    {"chinese", "chińska"},
    {"polish", "polska"},
    {"mexican", "meksykańska"},
    {"turkish", "turecka"},
    {"thai", "tajska"},
    {"indian", "indyjska"},
    {"salad", "sałatki"},
    {"seafood", "owoce morza"},
    {"french", "francuska"},
    {"european", "europejska"},
    {"pancakes", "naleśniki"},
    {"wietnamies", "wietnamska"},
    {"ukraine", "ukraińska"},
    {"homemade", "obiady domowe"},
    {"bakery", "pieczywo"},
    {"sweet", "słodkości"},
    {"lunch", "lunch"},
    {"catering", "cateringi"},
    {"premium", "premium"},
    {"meat", "mięso"},
    {"breakfast", "śniadania"},
    {"cafee", "kawiarnia"},
    {"icecream", "lody"},
    {"kimchi", "kimchi"},
    {"kebab", "kebab"},
    {"sandwich", "kanapki"},
    {"pasta", "makarony"},
    {"soup", "zupy"},
    {"business", "firmowy"},
    {"dry", "wytrawne"},
    {"cold", "zimny bufet"},
    {"hot", "na ciepło"},
    {"family_party", "dla rodziny"},
    {"business_party", "dla firmy"},
    {"grill", "grill / BBQ"},
    {"friends_party", "dla znajomych"},
    {"easter", "wielkanoc"},
    {"christmas", "wigilia"},
    {"newyearseve", "sylwester"},
    {"addons", "dodatki"},
    {"cakes", "ciasta"},
    {"cake", "torty"},
    {"buns", "drożdżówki"},
    {"cookies", "ciasteczka"},
};

} // namespace

std::string Categories::getName(std::string_view tag)
{
    const auto* cuisine = std::ranges::find(cuisines, tag, &Cuisine::tag);
    // An unknown tag gives an empty string, so a caller can tell it from a known one.
    return cuisine == std::end(cuisines) ? "" : std::string{cuisine->name};
}

void Categories::setup(const StoreList& stores)
{
    // The set drops tags that several stores share. It holds views, so it must not outlive the
    // stores' records; present_ gets strings of its own. Every pointer in the list has to be set.
    std::set<std::string_view> offered;
    for (const StorePtr& store : stores)
        offered.insert(store->category.begin(), store->category.end());

    present_.clear();
    for (const auto& [tag, name] : cuisines) {
        // Stores with "pizza" and "sushi" give sushi first, as in the table, and a tag that the
        // table lacks is left out.
        if (offered.contains(tag))
            present_.push_back({std::string{tag}, std::string{name}});
    }
}

} // namespace fuvo
