#pragma once

#include <any>
#include <type_traits>

#include "app_framework/data/callback.h"
#include "app_framework/data/request.h"

namespace app_framework {

/// What a request function is given. It ends the call through one of `onSuccess`, `onError` and `onAbandoned`, at once
/// or later from a copy, and need not care whether the caller is still there.
///
/// One request function calls another directly: `getCategory({.query = {...}, .onSuccess = [...]})`.
template <class Query, class Result, class Error = ApiError>
struct ApiCall {
    Query query{};
    Callback<Result> onSuccess;
    Callback<Error> onError;
    /// Ends a call whose failure the API layer deals with itself. Call it before navigating anywhere.
    Callback<NoResult> onAbandoned;
    Callback<NoResult> onStart;
    std::any params;
    std::any custom;
    /// The dispatcher always fills `onSuccess`, for its own bookkeeping; this says whether its caller gave one.
    bool callerHasOnSuccess = static_cast<bool>(onSuccess);
};

/// The call of a request constant: `CallOf<decltype(requests::getNews)>`.
template <class RequestType>
using CallOf = ApiCall<typename RequestType::Query, typename RequestType::Result, typename RequestType::Error>;

} // namespace app_framework
