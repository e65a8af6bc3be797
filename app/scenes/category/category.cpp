/*
 * Shows the feed of one section and remembers which one it was. `setupOfChosenSection` runs before
 * the base class is built and settles the section that the query, title and list tag are made
 * from. `backTouched` later reads the same memory to drop that section's answers before it leaves.
 */
#include "app/scenes/category/category.h"

#include "app/data/screen_params/feeds.h"

namespace fuvo {

namespace {

struct CategoryMemory : FeedMemory {
    std::string section{FeedScene::firstSection};
};

FeedSetup setupOfChosenSection(App& app)
{
    // Held by the app and not by the scene, so with no tag in `temp_data` the section chosen last
    // is shown, or `firstSection` if none was chosen yet.
    auto& memory = app.remembered<CategoryMemory>();
    if (const std::string& chosen = app.temp_data.get(temp::availabilityTag); !chosen.empty())
        memory.section = chosen;

    const std::string& section = memory.section;
    return {.memory = memory,
            .stores = {.distance = app.temp_data.get(temp::storesDistance), .availability_tag = section},
            .section = section,
            .title = app.availability_tag_data.get(section),
            .noStoresText = "brak lokali\nw twojej okolicy.",
            .look = {.listTag = "category_" + section, .leadsBack = true, .showsWaitingTimes = true}};
}

} // namespace

CategoryScene::CategoryScene(App& application, app_framework::SceneContainer& scene)
    : FeedScene(application, scene, setupOfChosenSection(application))
{
    const auto offerShortcut = [this](std::string action, std::string target) {
        // `target` is copied into the callback, which may run after this call has ended.
        offer(std::move(action), [this, target](const std::any&) -> std::any { return app.goTo(target); });
    };
    offerShortcut("myAccount", "my_account");
    offerShortcut("goToRewards", "rewards");
    offerShortcut("goToPromoCodes", "promo_codes");
}

void CategoryScene::backTouched()
{
    // A further touch, once another scene is current, must not navigate again.
    if (!container.isCurrent())
        return;
    forgetAnswersOf(app.remembered<CategoryMemory>().section);
    app.goTo("start_section", {.effect = Effect::back, .excludeFromHistory = true});
}

void CategoryScene::openSceneOf(Promote banner)
{
    // Only the web page reads these; it would be blank without its address.
    app.goTo(banner.goTo, {.params = IframeParams{banner.url}});
}

} // namespace fuvo
