#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/records/address.h"
#include "app/data/records/feed.h"
#include "app/data/records/product.h"
#include "app/data/records/store.h"
#include "app/data/requests/common.h"

namespace fuvo {

/// Of the customer's diets, `store_type`, `category` and `availability_tag`, only the last one given is sent.
struct StoresQuery {
    std::optional<double> distance; ///< The search radius; 15 km when absent.
    std::optional<std::vector<std::string>> store_type;
    std::optional<std::vector<std::string>> category;
    std::string availability_tag;
    std::string storeType; ///< Narrows the answer, but not the list of the stores service; "all" passes every store.

    bool operator==(const StoresQuery&) const = default;
};

struct StoreQuery {
    std::string objectId;
};

struct StoreCodeQuery {
    std::string search_tag;
};

struct RegulationQuery {
    std::string regulation_object_id;
};

struct BannersQuery {
    std::string availability_tag;
};

struct ProductsQuery {
    std::string store_object_id; ///< The open store when not given.
    std::string categoryObjectId;
};

struct StoreCategoriesQuery {
    std::string storeObjectId;
};

struct CategoryQuery {
    std::string categoryObjectId;
};

struct WallQuery {
    std::vector<std::string> storeObjectIds;
};

struct WallProductsQuery {
    std::vector<std::string> store_object_ids;
    std::vector<std::string> product_tags; ///< Any tag when empty.
};

struct ListsQuery {
    std::vector<ListTarget> target_type; ///< Any type when empty.
    std::string availability_tag;
};

namespace requests {

/// The stores around the delivery address, nearest first. It replaces the list of the stores service, and fails at
/// once while there is no address.
inline constexpr Request<StoresQuery, StoreList> getStores{"getStores"};
inline constexpr Request<StoreQuery, StorePtr> getStore{"getStore"};
inline constexpr Request<StoreCodeQuery, StorePtr> getStoreByCode{"getStoreByCode"};
inline constexpr Request<StoreQuery, StorePtr> getStoreByObjectId{"getStoreByObjectId"};
inline constexpr Request<NoQuery, std::vector<StoreTypeEntry>> getStoreTypes{"getStoreTypes"};
inline constexpr Request<RegulationQuery, std::vector<RegulationEntry>> storeRegulation{"storeRegulation"};
inline constexpr Request<NoQuery, std::vector<CityEntry>> getListOfCities{"getListOfCities"};

inline constexpr Request<ProductsQuery, ProductList> getProducts{"getProducts"};
inline constexpr Request<StoreCategoriesQuery, CategoryList> getStoreCategories{"getStoreCategories"};
inline constexpr Request<NoQuery, CategoryList> getCategoriesForProducts{"getCategoriesForProducts"};
inline constexpr Request<CategoryQuery, CategoryList> getCategory{"getCategory"};
inline constexpr Request<NoQuery, CategoryList> getCategoriesInStore{"getCategoriesInStore"};

inline constexpr Request<BannersQuery, BannerList> getBanners{"getBanners"};
inline constexpr Request<ListsQuery, CuratedLists> getLists{"getLists"};
inline constexpr Request<WallQuery, ProductList> getWall{"getWall"};
inline constexpr Request<WallProductsQuery, ProductList> getProductsForWall{"getProductsForWall"};
inline constexpr Request<NoQuery, NewsList> getNews{"getNews"};

} // namespace requests
} // namespace fuvo
