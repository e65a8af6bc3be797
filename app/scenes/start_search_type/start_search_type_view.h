#pragma once

#include <string>

#include "app/screen/page.h"

namespace fuvo {

class StartSearchTypeScene;

class StartSearchTypeView : public Page {
public:
    StartSearchTypeView(StartSearchTypeScene& scene, bool offersLogin);

private:
    /// The size and the gap above are in design units.
    void addText(std::string words, const std::string& font, double size, double gap);
    void addStartButton();
    void addLoginLink();

    StartSearchTypeScene& scene_;
    ui_framework::StackPanel& column_;
};

} // namespace fuvo
