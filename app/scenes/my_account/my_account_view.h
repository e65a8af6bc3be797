/*
 * Declares the menu page: it draws entries that it is given and leaves their meaning to the scene.
 */
#pragma once

#include <vector>

#include "app/scenes/my_account/menu_entry.h"
#include "app/screen/page.h"

namespace fuvo {

class MyAccountScene;

class MyAccountView : public Page {
public:
    explicit MyAccountView(MyAccountScene& scene);

    void addItems(const std::vector<AccountMenuEntry>& entries);

private:
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
