#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "app/data/custom_api/parse_client.h"
#include "app/data/records/decoders.h"
#include "app/data/records/product.h"
#include "app/data/requests/common.h"
#include "app_framework/data/request_catalogue.h"

namespace fuvo {
class App;
}

namespace fuvo::custom_api {

/// What the function of a request is given: `Call<requests::getNews>`.
template <const auto& request>
using Call = app_framework::CallOf<std::remove_cvref_t<decltype(request)>>;

/// The two ways in which a call of any request can end badly. A default one tells nobody.
struct Failure {
    Failure() = default;

    template <class Query, class Result, class Error>
    Failure(const app_framework::ApiCall<Query, Result, Error>& call)
        : onError([onError = call.onError]([[maybe_unused]] const Refusal& refusal) {
              if constexpr (std::is_same_v<Error, Refusal>)
                  onError(refusal);
              else
                  onError();
          }),
          onAbandoned(call.onAbandoned),
          readsRefusal(std::is_same_v<Error, Refusal>)
    {
    }

    /// Once the table's handler has run: a customer who was told hears nothing more, so the call is abandoned,
    /// unless its caller reads the refusal, which it is then always handed, saying whether the customer was told.
    void end(bool isCustomerTold, const Refusal& refusal = {}) const
    {
        if (isCustomerTold && !readsRefusal)
            return onAbandoned();
        Refusal told = refusal;
        told.isCustomerTold = isCustomerTold;
        onError(told);
    }

    app_framework::Callback<Refusal> onError;
    app_framework::Callback<NoResult> onAbandoned;
    /// Its caller tells the customer why from the refusal's name.
    bool readsRefusal = false;
};

/// Hears the body of a good reply.
using BodyHandler = app_framework::Callback<JsonReader>;

/// Reads a field of the body for `onValue`. A body that lacks it is a failure.
template <class Value>
[[nodiscard]] BodyHandler extract(Failure failure, const char* field, app_framework::Callback<Value> onValue)
{
    return [failure = std::move(failure), field, onValue = std::move(onValue)](JsonReader body) {
        if (Value value{}; decode(body[field], value))
            onValue(value);
        else
            failure.onError();
    };
}

/// Hands on a field of the body as the call's result.
template <class Query, class Result, class Error>
[[nodiscard]] BodyHandler deliver(const app_framework::ApiCall<Query, Result, Error>& call, const char* field)
{
    return extract<Result>(call, field, call.onSuccess);
}

/// Ends a call that has no result.
template <class Query, class Error>
[[nodiscard]] BodyHandler acknowledge(const app_framework::ApiCall<Query, NoResult, Error>& call)
{
    return [onSuccess = call.onSuccess] { onSuccess(); };
}

/// What all request functions share: the backend client, the reply families and the table of error handlers.
class RequestLayer {
public:
    explicit RequestLayer(App& owner);

    // The reply families. Each makes the completion that routes a reply to its handler or to the call's failure.

    // Except in `account` and `silent`, a failure ends as `Failure::end` says: abandoned when the table's handler told
    // the customer, else in `onError`, which leaves the telling to the caller.

    /// The handler of the error's code runs.
    [[nodiscard]] Completion plain(Failure failure, BodyHandler onBody);

    /// The handler of the error's name, else of its code, runs.
    [[nodiscard]] Completion namedError(Failure failure, BodyHandler onBody);

    /// The handler of the error's code runs.
    [[nodiscard]] Completion codedError(Failure failure, BodyHandler onBody);

    /// The handler of the error's code runs before `onError`, and a failure without a code shows a toast.
    [[nodiscard]] Completion account(Failure failure, BodyHandler onBody);

    /// Only a `result` with the status 200 is a success. The handler of the error's name runs.
    [[nodiscard]] Completion status(Failure failure, app_framework::Callback<CloudStatusResult> onResult);

    /// As `status`, whatever the `result` holds.
    [[nodiscard]] Completion anyStatus(Failure failure, BodyHandler onBody);

    /// No handler runs and nothing is shown.
    [[nodiscard]] static Completion silent(Failure failure, BodyHandler onBody);

    /// Runs the table's handler for an error's name or code, if it has one. True when that told the customer.
    bool handleError(const std::string& nameOrCode);

    void showToast(std::string text) const;
    void showWrongLogin() const;
    void showAlert(std::string title, std::string message, std::string button,
                   app_framework::Callback<NoResult> onClosed = {}) const;

    /// The clock as conditions and records state it.
    [[nodiscard]] long long unixNow() const;

    /// The condition for records that are switched on and within their dates.
    [[nodiscard]] Json activeNow() const;

    App& app;
    ParseClient parse;
    platform::Lifetime lifetime;

    /// Every active menu category, loaded once in a run.
    std::optional<CategoryList> categories;
    /// By store, the ids of the categories that its products use.
    std::map<std::string, std::set<std::string>> categoryIdsByStore;

private:
    void showWarning(std::string text) const;
    void returnToSplash();

    struct ErrorHandler {
        bool tellsCustomer = true;
        std::function<void()> run;
    };

    const std::map<std::string, ErrorHandler> errorHandlers_;
    Handle splashTimer_;
};

/// Gathers the request functions, which keep the layer alive between them.
struct Registry {
    template <class Request, class Function>
    void add(Request request, Function* function)
    {
        catalogue.add(request, [layer = layer, function](const app_framework::CallOf<Request>& call) {
            return function(*layer, call);
        });
    }

    std::shared_ptr<RequestLayer> layer;
    app_framework::RequestCatalogue catalogue;
};

void addStoreRequests(Registry& registry);
void addMenuRequests(Registry& registry);
void addFeedRequests(Registry& registry);
void addOrderRequests(Registry& registry);
void addLoginRequests(Registry& registry);
void addAccountRequests(Registry& registry);
void addActivityRequests(Registry& registry);
void addLoyaltyRequests(Registry& registry);
void addAddressRequests(Registry& registry);

} // namespace fuvo::custom_api
