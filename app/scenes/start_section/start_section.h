#pragma once

#include "app/scenes/start_section/start_section_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Lets the customer choose the kind of store to look for, which also sets how far the search reaches.
class StartSectionScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onAndroidBackButtonPressed() override;

    void onRowTouch(const SectionItem& section);

private:
    StartSectionView view_{*this};
};

} // namespace fuvo
