// What the feeds show besides stores: banners, curated lists, product walls and news.

#include "app/app.h"
#include "app/data/custom_api/request_layer.h"
#include "app/data/requests/catalogue.h"
#include "ui_framework/libs/helper.h"

namespace fuvo::custom_api {
namespace {

// Bounds the backend's search only. A banner's own distance narrows it further in reaches, so one
// with a distance of 15 is still looked for no farther away than 10.
constexpr double bannerSearchRadius = 10;

// A banner without a location or a distance reaches nobody, and a customer exactly at the distance
// is already outside.
bool reaches(const Promote& banner, GeoPoint customer)
{
    return banner.location && banner.distance &&
           ui_framework::Helper::distance(customer, *banner.location) < *banner.distance;
}

Handle getBanners(RequestLayer& layer, const Call<requests::getBanners>& call)
{
    App& app = layer.app;
    // Without a delivery location no distance can be measured, so the call fails at once and no
    // request is sent.
    const auto customer = app.temp_data.get(temp::primaryDeliveryLocation);
    if (!customer) {
        call.onError();
        return {};
    }
    const int hour = app.platform.clock.localNow().hour;
    Json where = layer.activeNow();
    where["availabilityStartHour"] = lessThan(hour);
    where["availabilityEndHour"] = atLeast(hour);
    where["location"] = within(bannerSearchRadius, *customer);
    if (!call.query.availability_tag.empty())
        where["availabiltyTag"] = call.query.availability_tag; // The backend's field is spelt this way.

    // Runs when the answer arrives, after getBanners has returned, so it holds copies of the call
    // and the location. The limit of 30 applies before this step, so fewer banners may be left.
    const auto keepNear = [call, customer](BannerList banners) {
        std::erase_if(banners, [&](const Promote& banner) { return !reaches(banner, *customer); });
        call.onSuccess(banners);
    };
    return layer.parse.query("Promote", {.where = where, .order = "sortIndex", .limit = 30},
                             layer.plain(call, extract<BannerList>(call, "results", keepNear)));
}

Handle getLists(RequestLayer& layer, const Call<requests::getLists>& call)
{
    // A list is shown from its start hour up to, but not including, its end hour: with 10 and 14
    // it matches at 10 and at 13, but not at 14.
    const int hour = layer.app.platform.clock.localNow().hour;
    Json where = layer.activeNow();
    where["availabilityStartHour"] = atMost(hour);
    where["availabilityEndHour"] = greaterThan(hour);
    if (!call.query.target_type.empty()) {
        Json types;
        for (const ListTarget type : call.query.target_type)
            types.push_back(wireName(type));
        where["targetType"] = oneOf(types);
    }
    // A list tagged "all" goes with whatever tag is asked for; without a tag the condition is left
    // out.
    if (!call.query.availability_tag.empty())
        where["availabilityTag"] = oneOf(Json::array({call.query.availability_tag, "all"}));
    return layer.parse.query("List", {.where = where, .order = "sortIndex", .limit = 100},
                             layer.plain(call, deliver(call, "results")));
}

// Takes only products with one of four fixed tags, unlike getProductsForWall, where the caller may
// name the tags or leave them open.
Handle getWall(RequestLayer& layer, const Call<requests::getWall>& call)
{
    Json where = layer.activeNow();
    where["storeObjectId"] = oneOf(call.query.storeObjectIds);
    where["status"] = 0;
    where["tag"] = oneOf({"free_delivery", "dish_of_the_day", "daily_promo", "two_for_one"});
    return layer.parse.query("Product", {.where = where, .order = "priority", .limit = 100},
                             layer.plain(call, deliver(call, "results")));
}

Handle getProductsForWall(RequestLayer& layer, const Call<requests::getProductsForWall>& call)
{
    // The stock condition leaves out a stock of exactly 0 and nothing else.
    Json where{
        {"storeObjectId", oneOf(call.query.store_object_ids)},
        {"expirationDate", greaterThan(layer.unixNow())},
        {"isActive", true},
        {"status", 0},
        {"stock", otherThan(0)},
    };
    if (!call.query.product_tags.empty())
        where["promotionTag"] = oneOf(call.query.product_tags);
    return layer.parse.query("Product",
                             {.where = where, .order = "priority", .limit = 100, .include = "availabilityTimes"},
                             layer.plain(call, deliver(call, "results")));
}

// Sets no condition; the minus sign puts the newest record first.
Handle getNews(RequestLayer& layer, const Call<requests::getNews>& call)
{
    return layer.parse.query("News", {.order = "-createdAt", .limit = 50}, layer.plain(call, deliver(call, "results")));
}

} // namespace

void addFeedRequests(Registry& registry)
{
    registry.add(requests::getBanners, getBanners);
    registry.add(requests::getLists, getLists);
    registry.add(requests::getWall, getWall);
    registry.add(requests::getProductsForWall, getProductsForWall);
    registry.add(requests::getNews, getNews);
}

} // namespace fuvo::custom_api
