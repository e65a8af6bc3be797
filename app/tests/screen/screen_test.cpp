/*
 * Checks how a screen is left, how it reads its params and how it shares the loader and the input
 * lock with the next one. The fixture maps two scene names and one fragment name to small screens
 * that hold the same ListView, so both kinds run the same page code. The scene mapping also
 * records the scene made last, which lets a test act on a scene that the app has already left.
 */
#include "app/data/glyphs.h"
#include "app/screen/fragment.h"
#include "app/screen/page.h"
#include "app/screen/scene.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

struct ListParams {
    // This title stays when the params are of another type, such as the 42 that one test passes.
    std::string title = "Bez tytułu";
};

struct ListMemory {
    int visits = 0;
};

class ListView : public Page {
public:
    ListView(Screen& owner, LeaveButton leaveButton)
        : Page(owner, {.navbar = {{.title = owner.params<ListParams>().title}},
                       .leaveButton = leaveButton,
                       .loader = {.locksInput = true}})
    {
        auto& list = addList({}, {.swipeGoesBack = true});
        addTitleRow(list, "Pusto");
        list.updateScrollSize();
    }
};

struct ListScene : Scene {
    using Scene::Scene;
    // The count is kept by the app and not by the scene, so it adds up over scenes that are made
    // anew: three visits give 3.
    void onCreate() override { ++app.remembered<ListMemory>().visits; }

    // The base class is constructed before this member, so the view can already read its owner's
    // params.
    ListView view{*this, LeaveButton::back};
};

struct ListFragment : Fragment {
    using Fragment::Fragment;

    ListView view{*this, LeaveButton::close};
};

class ScreenTest : public TestApp {
protected:
    ScreenTest()
    {
        for (const char* name : {"list", "other_list"}) {
            app().mapScene(name, [this](auto& container) {
                auto made = std::make_unique<ListScene>(app(), container);
                scene = *made;
                return made;
            });
        }
        app().mapFragment("list", [this](auto& container) { return std::make_unique<ListFragment>(app(), container); });
    }

    // Changes whenever either scene name is opened, so a test that needs an earlier scene must
    // copy it first.
    platform::Ref<ListScene> scene;
};

TEST_F(ScreenTest, GoesBackByButtonKeyAndSwipe)
{
    const std::function<void()> ways[] = {
        [this] { phone.tap(glyphs::backCircle); },
        [this] { phone.pressBack(); },
        [this] {
            phone.drag({50, 900}, {device.stage().width() - 50, 900});
        },
    };
    for (const auto& leave : ways) {
        openFrom("home", "list", ListParams{"Zamówienia"});
        phone.expect("Zamówienia");
        phone.expect("Pusto");
        leave();
        expectScene("home");
    }
    EXPECT_EQ(app().remembered<ListMemory>().visits, 3);
}

TEST_F(ScreenTest, ParamsOfAnotherKindCountAsNone)
{
    open("list", 42);
    phone.expect("Bez tytułu");
}

TEST_F(ScreenTest, ASceneThatWasLeftTouchesNeitherTheLoaderNorTheLockOfTheNext)
{
    open("list");
    // Copied before goTo, because making the next scene overwrites `scene`.
    const auto left = scene;
    app().goTo("other_list");
    left->view.showLoader();
    EXPECT_FALSE(showsLoader());

    scene->view.showLoader();
    // The loader of the current scene is on at this point, so a hide that reached beyond its own
    // scene would end it and free the input.
    left->view.hideLoader();
    settle();
    EXPECT_TRUE(showsLoader());
    EXPECT_FALSE(app().isInputFree());

    scene->view.hideLoader();
    EXPECT_FALSE(showsLoader());
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(ScreenTest, AnOverlayClosesByItsButtonAndTakesItsLockAlong)
{
    // The reference turns empty once the overlay is gone, which is what the wait below looks for.
    const platform::Ref first = openFragment("list");
    phone.tap(glyphs::closeCircle);
    phone.waitUntil("the overlay has closed", [&] { return !first; });

    auto& second = openFragment("list");
    // The loader locks the input and is never hidden here, so only the removal of the overlay can
    // release the lock.
    static_cast<ListFragment&>(*second.controler()).view.showLoader();
    app().removeOverlay();
    EXPECT_TRUE(app().isInputFree());
}

} // namespace
} // namespace fuvo
