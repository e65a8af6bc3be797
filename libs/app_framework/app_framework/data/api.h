#pragma once

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app_framework/data/callback.h"
#include "app_framework/data/request.h"
#include "platform/core/handle.h"
#include "platform/core/lifetime.h"

namespace app_framework {

class Cache;
class Printer;
class RequestCatalogue;

template <class Query, class Result, class Error = ApiError>
struct ApiCallOptions {
    std::string tag; ///< Registers the call for `cancel`.
    Query query{};
    std::string cacheTag; ///< The answer is looked up and stored under it. It needs `onSuccess`.
    std::optional<std::chrono::seconds> cacheDuration;
    bool allowSingleActiveTag = false; ///< Refuses the call while another of its tag runs.
    std::any params;                   ///< Handed to the request function, like `custom`.
    std::any custom;
    Callback<NoResult> onStart;
    Callback<Result> onSuccess;
    Callback<Error> onError;
    Callback<NoResult> onAbandoned; ///< The API layer dealt with the failure itself.
};

/// Runs named requests for screens and services, adding the result cache and cancelling by tag.
class Api {
public:
    Api(Cache& cache, Printer& print);
    ~Api();

    void setUp(RequestCatalogue catalogue);

    /// Starts a request; a cache hit calls `onSuccess` before this returns. Once `owner` has ended its callbacks stay
    /// silent, but the request runs on with all its effects: only `cancel` stops it. Returns the network request, or
    /// nothing when the answer came from the cache or the call was refused. The call stays registered under its tag
    /// until it ends, and a call that ends before this returns is never registered.
    template <class Query, class Result, class Error>
    std::optional<platform::Handle> get(Request<Query, Result, Error> request, platform::Owner owner,
                                        std::type_identity_t<ApiCallOptions<Query, Result, Error>> options = {})
    {
        return dispatch(request.name, typeid(request), std::move(owner),
                        {std::move(options.tag), &options.query, std::move(options.cacheTag), options.cacheDuration,
                         options.allowSingleActiveTag, std::move(options.params), std::move(options.custom),
                         std::move(options.onStart.erased_), std::move(options.onSuccess.erased_),
                         std::move(options.onError.erased_), std::move(options.onAbandoned.erased_)});
    }

    [[nodiscard]] bool isTagExist(std::string_view tag) const;
    void addRequestId(std::string tag, platform::Handle request);
    /// Forgets every running call of the tag, as the end of any one of them does.
    void removeCompletedTag(std::string_view tag);
    void cancel(std::string_view tag);
    void clearCache(const std::string& cacheTag);

    /// Logs requests by name and tag. Queries stay out of the log: they carry passwords and tokens.
    bool is_debug = false;

private:
    struct ErasedOptions {
        std::string tag;
        const void* query;
        std::string cacheTag;
        std::optional<std::chrono::seconds> cacheDuration;
        bool allowSingleActiveTag;
        std::any params;
        std::any custom;
        ErasedCallback onStart;
        ErasedCallback onSuccess;
        ErasedCallback onError;
        ErasedCallback onAbandoned;
    };

    struct RunningCall {
        std::string tag;
        platform::Handle request;
    };

    std::optional<platform::Handle> dispatch(std::string_view name, const std::type_info& type, platform::Owner owner,
                                             ErasedOptions options);

    Cache& cache_;
    Printer& print_;
    std::unique_ptr<RequestCatalogue> catalogue_;
    std::vector<RunningCall> running_;
    platform::Lifetime lifetime_;
};

} // namespace app_framework
