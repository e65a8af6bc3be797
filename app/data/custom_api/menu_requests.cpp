// A store's products and menu categories.

#include <algorithm>

#include "app/app.h"
#include "app/data/custom_api/request_layer.h"
#include "app/data/requests/catalogue.h"

namespace fuvo::custom_api {
namespace {

Handle getProducts(RequestLayer& layer, const Call<requests::getProducts>& call)
{
    App& app = layer.app;
    const std::string& asked = call.query.store_object_id;
    // An empty store id in the query stands for the store held in the temporary data.
    Json where = layer.activeNow();
    where["status"] = 0;
    where["stock"] = otherThan(0);
    where["storeObjectId"] = asked.empty() ? app.temp_data.get(temp::storeObjectId) : asked;

    // The category is picked out here and not in the query, so the limit of 500 counts the
    // products of the whole store.
    const auto keepCategory = [call](ProductList products) {
        if (const std::string& category = call.query.categoryObjectId; !category.empty())
            std::erase_if(products, [&](const ProductPtr& product) { return product->categoryObjectId != category; });
        call.onSuccess(products);
    };
    return layer.parse.query("Product",
                             {.where = where, .order = "sortIndex", .limit = 500, .include = "availabilityTimes"},
                             layer.plain(call, extract<ProductList>(call, "results", keepCategory)));
}

// Asks for one store's categories and leaves alone the list that getCategoriesForProducts keeps
// for all stores.
Handle getStoreCategories(RequestLayer& layer, const Call<requests::getStoreCategories>& call)
{
    const Json where{{"storeObjectId", call.query.storeObjectId}, {"isActive", true}};
    return layer.parse.query("Category", {.where = where, .order = "sortIndex", .limit = 200},
                             layer.plain(call, deliver(call, "results")));
}

Handle getCategoriesForProducts(RequestLayer& layer, const Call<requests::getCategoriesForProducts>& call)
{
    // A kept list is answered before the function returns, with an empty handle as there is no
    // request to follow. An empty list counts as kept too.
    if (layer.categories) {
        call.onSuccess(*layer.categories);
        return {};
    }
    const auto keep = [&layer, call](const CategoryList& categories) {
        layer.categories = categories;
        call.onSuccess(categories);
    };
    return layer.parse.query("Category", {.where = {{"isActive", true}}, .order = "sortIndex"},
                             layer.plain(call, extract<CategoryList>(call, "results", keep)));
}

// Answers only from the kept list, and with the whole of it rather than the one category. When no
// list is kept it starts the loading and abandons the call, so a later call can find the category.
void getCategory(RequestLayer& layer, const Call<requests::getCategory>& call)
{
    if (!layer.categories)
        getCategoriesForProducts(layer, {});
    else if (std::ranges::count(*layer.categories, call.query.categoryObjectId, &Category::objectId) > 0)
        return call.onSuccess(*layer.categories);
    call.onAbandoned();
}

void answerWithUsedCategories(RequestLayer& layer, const Call<requests::getCategoriesInStore>& call,
                              const std::string& storeObjectId)
{
    // Starts from the caller's call and replaces just the success step. With A, B and C loaded,
    // and A and B noted for the store, C is removed before the caller gets the list.
    Call<requests::getCategoriesForProducts> load = call;
    load.onSuccess = [&layer, call, storeObjectId](CategoryList categories) {
        const std::set<std::string>& used = layer.categoryIdsByStore[storeObjectId];
        std::erase_if(categories, [&](const Category& category) { return !used.contains(category.objectId); });
        call.onSuccess(categories);
    };
    getCategoriesForProducts(layer, load);
}

Handle getCategoriesInStore(RequestLayer& layer, const Call<requests::getCategoriesInStore>& call)
{
    App& app = layer.app;
    // Copied, because the store in the temporary data may have changed by the time an answer
    // comes.
    const std::string storeObjectId = app.temp_data.get(temp::storeObjectId);
    // try_emplace adds an empty set for a new store and reports whether it did, so just the first
    // call for a store goes on to the product query.
    if (const bool isFirstCall = layer.categoryIdsByStore.try_emplace(storeObjectId).second; !isFirstCall) {
        answerWithUsedCategories(layer, call, storeObjectId);
        return {};
    }
    const Json where{
        {"status", lessThan(2)},
        {"expirationDate", greaterThan(layer.unixNow())},
        {"storeObjectId", storeObjectId},
        {"isActive", true},
    };
    const auto noteCategories = [&layer, call, storeObjectId](const ProductList& products) {
        // Without products there is nothing to match, so the categories are not loaded.
        if (products.empty())
            return call.onSuccess();
        // Products of the same category leave a single id in the set.
        for (const ProductPtr& product : products)
            layer.categoryIdsByStore[storeObjectId].insert(product->categoryObjectId);
        answerWithUsedCategories(layer, call, storeObjectId);
    };
    return layer.parse.query("Product", {.where = where, .order = "sortIndex", .limit = 200},
                             layer.plain(call, extract<ProductList>(call, "results", noteCategories)));
}

} // namespace

void addMenuRequests(Registry& registry)
{
    registry.add(requests::getProducts, getProducts);
    registry.add(requests::getStoreCategories, getStoreCategories);
    registry.add(requests::getCategoriesForProducts, getCategoriesForProducts);
    registry.add(requests::getCategory, getCategory);
    registry.add(requests::getCategoriesInStore, getCategoriesInStore);
}

} // namespace fuvo::custom_api
