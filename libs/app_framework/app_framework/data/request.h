#pragma once

#include <string_view>

namespace app_framework {

struct NoQuery {};
struct NoResult {};
/// A failure that comes with no value.
struct ApiError {};

/// Names a request and carries its types: `inline constexpr Request<NoQuery, NewsList> getNews{"getNews"};`
template <class QueryType, class ResultType, class ErrorType = ApiError>
struct Request {
    using Query = QueryType;
    using Result = ResultType;
    using Error = ErrorType;

    std::string_view name;
};

} // namespace app_framework
