/*
 * Declares the section page's view, which turns section items into tappable grid tiles and keeps
 * references to its scene and to the list that holds them.
 */
#pragma once

#include "app/scenes/start_section/section_items.h"
#include "app/screen/page.h"

namespace fuvo {

class StartSectionScene;

class StartSectionView : public Page {
public:
    explicit StartSectionView(StartSectionScene& scene);

    void addItem(const SectionItem& section);
    void updateScroll();
    void showComingSoon();

private:
    ui_framework::ScrollView& addGrid();
    void drawTile(platform::Group& cell, const SectionItem& section);

    StartSectionScene& scene_;
    ui_framework::ScrollView& grid_;
};

} // namespace fuvo
