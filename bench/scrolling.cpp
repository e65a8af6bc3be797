/*
 * Measures what a frame of a scrolling card list costs in three ways: painted directly, painted
 * through the stage's tree, and with new photos arriving during the scroll. All three take their
 * position from scrollOffset and a frame counter, so they follow the same path. The first two run
 * as fast as they can, while the last keeps a 17 ms pace and reports its worst frame.
 */
#include <thread>

#include "benchmarks.h"
#include "card_list.h"

namespace bench {

using namespace std::chrono_literals;
using platform::PictureDecoding;

void direct(benchmark::State& state)
{
    platform::TestPlatform phone;
    const DirectCardList list{phone, storePhoto(phone, "photo", 1200, 800)};
    QImage screen = blankScreen();
    int frame = 0;
    for (auto _ : state)
        list.paint(screen, scrollOffset(frame++));
}

void tree(benchmark::State& state)
{
    platform::TestPlatform phone;
    const auto photo = storePhoto(phone, "photo", 1200, 800);
    addBackground(phone.stage());
    auto& list = phone.stage().root().add<platform::Group>();
    for (int card = 0; card < cardCount; ++card)
        addCard(list, card, card * cardPitch, photo);

    QImage screen = blankScreen();
    // The first paint happens before the loop, so its one-time work stays out of the measured
    // frames.
    paintFrame(phone, screen, PictureDecoding::immediate);
    int frame = 0;
    for (auto _ : state) {
        list.setY(-scrollOffset(frame++));
        paintFrame(phone, screen, PictureDecoding::immediate);
    }
}

/// Scrolls at the pace of a real screen while every card brings a photo straight from a camera.
void photosArriving(benchmark::State& state)
{
    constexpr int cards = 16;
    platform::TestPlatform phone;
    const std::string bytes = jpegBytes(3000, 2000);
    // Each card gets a file of its own, though the bytes are the same, so no two cards share a
    // picture file.
    const auto fileOf = [](int card) {
        return platform::FileName{std::to_string(card), platform::Directory::temporary};
    };
    for (int card = 0; card < cards; ++card)
        phone.files().write(fileOf(card), bytes);

    addBackground(phone.stage());
    auto& list = phone.stage().root().add<platform::Group>();
    QImage screen = blankScreen();
    addCard(list, 0, 0, fileOf(0));
    paintFrame(phone, screen, PictureDecoding::background);

    std::chrono::duration<double, std::milli> worst{0};
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        phone.advance(17ms);
        // Card 0 is already there, so frame 0 adds card 1 and frame 14 adds card 15. Later frames
        // only scroll.
        if (const int card = frame + 1; card < cards)
            addCard(list, card, card * cardPitch, fileOf(card));
        list.setY(-scrollOffset(frame++));
        paintFrame(phone, screen, PictureDecoding::background);
        // Taken before the sleep, so that only work counts. After a frame longer than 17 ms the
        // sleep returns at once.
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_until(start + 17ms);
    }
    state.counters["longest"] = worst.count();
}

} // namespace bench
