#pragma once

#include "live_app.h"

/// What a customer of the demo town does in the benchmarks.
namespace bench {

/// The store with a menu of 500 products.
inline constexpr std::string_view delicatessen = "Delikatesy Spiżarnia";
/// What each of its products says of itself.
inline constexpr std::string_view productDescription = "Od małopolskiego gospodarza.";

/// A new customer's first start, up to the feed of all stores.
void arriveOnFeed(LiveApp& app);

/// The same, and on down the feed to the delicatessen's card; answers where that is.
[[nodiscard]] platform::Point findDelicatessen(LiveApp& app);

void tap(LiveApp& app, platform::Point point);
void enterStore(LiveApp& app, platform::Point card);
void leaveStore(LiveApp& app);

/// Throws the list on the screen `throws` times towards its end and as often back, `rounds` times over.
void flingToAndFro(LiveApp& app, int throws, int rounds);

/// From the feed to the thanks for a pizza that will be paid in cash.
void orderPizza(LiveApp& app);

} // namespace bench
