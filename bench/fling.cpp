#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "benchmarks.h"
#include "card_list.h"
#include "turns.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"
#include "ui_framework/ui.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using namespace ui_framework;

constexpr int cardsFlungThrough = 50;
constexpr int framesOfATurn = 1500;

/// The processor time of this thread alone, as the other benchmarks of the cards count it.
std::chrono::nanoseconds processorTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

/// A thumb that throws a list again whenever it slows down, back and forth over the same stretch.
class Thumb {
public:
    Thumb(platform::TestPlatform& phone, const ScrollView& list)
        : driver_(phone.driver()), list_(list), start_(list.getPosition().y)
    {
    }

    /// Call it once a frame.
    void move()
    {
        if (framesHeld_ > 0)
            drag();
        else if (std::abs(list_.getVelocity()) < slowSpeed)
            touchDown();
    }

private:
    static constexpr double slowSpeed = 2;
    static constexpr double pixelsPerFrame = 120;
    static constexpr double turningMargin = 10 * cardPitch;
    static constexpr int framesOfAThrow = 4;

    void touchDown()
    {
        const double travelled = start_ - list_.getPosition().y;
        if (travelled < turningMargin)
            step_ = -pixelsPerFrame;
        else if (travelled > cardsFlungThrough * cardPitch - turningMargin)
            step_ = pixelsPerFrame;
        finger_ = list_.contentBounds().center();
        driver_.touchDown(finger_);
        framesHeld_ = 1;
    }

    void drag()
    {
        finger_.y += step_;
        driver_.touchMove(finger_);
        if (++framesHeld_ > framesOfAThrow) {
            driver_.touchUp();
            framesHeld_ = 0;
        }
    }

    platform::Driver& driver_;
    const ScrollView& list_;
    double start_;
    platform::Point finger_;
    double step_ = 0;
    int framesHeld_ = 0;
};

/// Whole frames of flings through the middle of a scroll view of so many cards, on a new phone: touches, momentum,
/// drawing and recycling rows, painting. Answers the processor time of a frame in milliseconds.
double flingFrames(int cards)
{
    platform::TestPlatform phone;
    Ui ui{phone.platform()};
    ui.init({.screenScale = ScreenScale::manual, .enable = {Widget::scrollView}});
    const auto photo = storePhoto(phone, "photo", 1200, 800);

    addBackground(phone.stage());
    ScrollView& list = ui.newScrollView(phone.stage().root(), {.horizontalScrollDisabled = true});
    int cardsDrawn = 0;
    // The stretch that is flung through is numbered alike in every list, so that both draw the same texts.
    const int firstFlung = (cards - cardsFlungThrough) / 2;
    for (int card = 0; card < cards; ++card) {
        list.insertItem({.height = double{cardPitch}, .onRender = [&, card](ScrollRow& row) {
                             auto& corner = row.add<platform::Group>();
                             corner.setPosition(-row.contentWidth / 2, -row.contentHeight / 2);
                             addCard(corner, card - firstFlung, 0, photo);
                             ++cardsDrawn;
                         }});
    }
    list.updateScrollSize();
    phone.advance(100ms);
    list.scrollToPosition({.y = -static_cast<double>(firstFlung) * cardPitch, .time = 0ms});
    phone.advance(100ms);

    QImage screen = blankScreen();
    paintFrame(phone, screen, platform::PictureDecoding::immediate);
    Thumb thumb{phone, list};
    const auto start = processorTime();
    for (int frame = 0; frame < framesOfATurn; ++frame) {
        thumb.move();
        phone.advance(17ms);
        paintFrame(phone, screen, platform::PictureDecoding::immediate);
    }
    const std::chrono::duration<double, std::milli> spent = processorTime() - start;
    phone.stage().clear();

    if (cardsDrawn < cardsFlungThrough)
        throw std::logic_error("the list did not scroll");
    return spent.count() / framesOfATurn;
}

} // namespace

/// A list of 50 cards and one of 5,000, in turns.
void fling(benchmark::State& state)
{
    measureInTurns(state, {50, 5000}, flingFrames);
}

} // namespace bench
