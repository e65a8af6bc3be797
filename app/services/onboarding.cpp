/*
 * Looks a tag up in a fixed table of lessons and shows its popup the first time, keeping the tags
 * already shown in shown_ and in the local files.
 */
#include "app/services/onboarding.h"

#include <algorithm>

#include "app_framework/debug/printer.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/information_popup.h"

namespace fuvo {
namespace {

struct Lesson {
    std::string_view tag;
    const char* title;
    const char* description;
    const char* image;
};

// The tags are also what is saved as shown, so a lesson whose tag is renamed would appear once
// more.
constexpr Lesson lessons[] = {
    {"notifications", "Powiadomienia", "Dotknij dzwonka na stronie lokalu, a damy Ci znać o jego promocjach.",
     "app/images/notification-256.png"},
    {"zero_waste", "TALVIK",
     "Lokale ze znakiem TALVIK sprzedają taniej paczki z jedzeniem, które inaczej by się zmarnowało. Obserwuj je, aby "
     "nie przegapić żadnej paczki.",
     "app/images/zero_waste_256.png"},
};

} // namespace

Onboarding::Onboarding(app_framework::JsonFiles& files, ui_framework::Ui& ui, app_framework::Printer& print)
    : files_(files), ui_(ui), print_(print), shown_(loadShownPopups(files))
{
}

void Onboarding::show(const std::string& tag)
{
    const auto* lesson = std::ranges::find(lessons, tag, &Lesson::tag);
    if (lesson == std::end(lessons)) {
        print_({"onboaring tag is not defined", tag});
        return;
    }
    // The insertion is both test and mark: `second` is false when the tag was there already, from
    // this run or from the files.
    if (!shown_.insert(tag).second)
        return;

    ui_.overlays->insertOverlay(ui_.infoPopup.create(
        lifetime_, {.title = lesson->title, .description = lesson->description, .image = lesson->image}));
    saveShownPopups(files_, shown_);
}

} // namespace fuvo
