#pragma once

#include <map>
#include <string>
#include <typeinfo>

#include "app_framework/data/api_call.h"
#include "app_framework/data/cache.h"
#include "platform/core/handle.h"

namespace app_framework {

/// The request functions by name: what an API layer hands to `Api::setUp`.
class RequestCatalogue {
public:
    /// `function` takes the request's `ApiCall` and returns the handle of the network request that cancelling by tag
    /// is to stop, or nothing. It sends with a lifetime of its own, so its work outlasts the caller.
    template <class Query, class Result, class Error, class Function>
    void add(Request<Query, Result, Error> request, Function function)
    {
        auto run = [function = std::move(function)](const void* query, ErasedCall erased) -> platform::Handle {
            ApiCall<Query, Result, Error> call{.query = *static_cast<const Query*>(query),
                                               .params = std::move(erased.params),
                                               .custom = std::move(erased.custom),
                                               .callerHasOnSuccess = erased.callerHasOnSuccess};
            call.onSuccess.erased_ = std::move(erased.onSuccess);
            call.onError.erased_ = std::move(erased.onError);
            call.onAbandoned.erased_ = std::move(erased.onAbandoned);
            call.onStart.erased_ = std::move(erased.onStart);
            if constexpr (std::is_void_v<decltype(function(std::move(call)))>) {
                function(std::move(call));
                return {};
            } else {
                return function(std::move(call));
            }
        };
        const auto keep = [](const void* result) { return CachedValue::of(*static_cast<const Result*>(result)); };
        insert(request.name, {&typeid(request), &typeid(Result), std::move(run), keep});
    }

    [[nodiscard]] bool contains(std::string_view name) const { return entries_.contains(name); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    friend class Api;

    struct ErasedCall {
        ErasedCallback onSuccess;
        ErasedCallback onError;
        ErasedCallback onAbandoned;
        ErasedCallback onStart;
        std::any params;
        std::any custom;
        bool callerHasOnSuccess = false;
    };

    struct Entry {
        const std::type_info* requestType;
        const std::type_info* resultType;
        std::function<platform::Handle(const void* query, ErasedCall)> run;
        CachedValue (*keep)(const void* result);
    };

    void insert(std::string_view name, Entry entry);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace app_framework
