/*
 * Fills the section screen from the stored configuration and, on a touch, saves the chosen tag and
 * search distance before the next screen opens.
 */
#include "app/scenes/start_section/start_section.h"

#include "app/data/screen_params/start.h"
#include "platform/platform.h"
#include "platform/services/system.h"

namespace fuvo {

void StartSectionScene::onCreate()
{
    const SectionsConfig& sections = app.temp_data.get(temp::sectionsConfig);
    for (const SectionItem& section : sectionItems(sections, app.availability_tag_data.get("vek")))
        view_.addItem(section);
    view_.updateScroll();
}

void StartSectionScene::onAndroidBackButtonPressed()
{
    app.platform.system.quit();
}

void StartSectionScene::onRowTouch(const SectionItem& section)
{
    // Returns before anything is stored, so touching an inactive tile leaves the earlier choice as
    // it was.
    if (!section.is_active)
        return view_.showComingSoon();

    app.temp_data.set(temp::availabilityTag, section.tag);
    app.temp_data.set(temp::storesDistance, section.distance);
    // With "my_location" as the target, that screen opens first and is told to go on to
    // "category".
    if (const std::string next = params<StartSectionParams>().goTo; !next.empty())
        app.goTo(next, {.params = MyLocationParams{.goTo = "category"}});
    else
        app.goTo("category");
}

} // namespace fuvo
