/*
 * Shows a store's details as a list of rows and passes taps on to the fragment, which calls
 * addRows first and then fadeIn.
 */
#pragma once

#include <functional>
#include <string>

#include "app/screen/page.h"

namespace fuvo {

class StoreInfoFragment;

class StoreInfoView : public Page {
public:
    explicit StoreInfoView(StoreInfoFragment& fragment);

    void addRows(const std::string& storeObjectId, const std::string& name, const std::string& address);
    void fadeIn(std::function<void()> onComplete);
    void fadeOut(std::function<void()> onComplete);

private:
    // Defined in the source file, as only the row builders there need its fields.
    struct ActionLook;

    void addName(const std::string& name, const std::string& address);
    void addAction(const ActionLook& look, std::function<void()> onTap);

    StoreInfoFragment& fragment_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
