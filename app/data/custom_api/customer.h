#pragma once

#include "app/data/records/user.h"

// What the device holds about the customer who is logged in.

namespace fuvo {
class App;
}

namespace fuvo::custom_api {

/// Takes in a login's answer. What an earlier customer left behind is dropped first.
void rememberCustomer(App& app, const User& user);

/// Drops the saved user name and password.
void forgetLogin(App& app);

} // namespace fuvo::custom_api
