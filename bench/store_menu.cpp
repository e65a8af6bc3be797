/*
 * Measures the store page of the whole app with menus of different lengths: how long a menu of 500
 * products takes to show, and what a frame costs while the menu is flung. A page is built with its
 * answer ready but held back, so the benchmark chooses when receiveProducts delivers it. After
 * that, the arrival benchmark waits in small steps until the first product shows, while the fling
 * benchmarks send touches and pass one frame in each iteration.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>

#include "app/data/screen_params/store.h"
#include "app/tests/support/test_app.h"
#include "card_list.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using platform::PictureDecoding;

constexpr int productsInACategory = 20;
constexpr int framesBetweenThrows = 50;

// Also serves as the product's id. The closing full stop keeps one name from being the beginning
// of another, as "Pizza numer 1" would be of "Pizza numer 10".
std::string productName(int number)
{
    return "Pizza numer " + std::to_string(number) + ".";
}

std::string categoryId(int product)
{
    // Whole division groups neighbours: products 0 to 19 fall into category0, and product 20 opens
    // category1.
    return "category" + std::to_string(product / productsInACategory);
}

/// The whole app on a store page that waits for its products.
class StorePage : public fuvo::TestApp {
public:
    explicit StorePage(int productCount, int firstShown = 0)
    {
        json products = json::array();
        json categories = json::array();
        for (int number = 0; number < productCount; ++number) {
            products.push_back(product(number));
            // The first product of each group brings its category, so 500 products make 25
            // categories and none is empty.
            if (number % productsInACategory == 0)
                categories.push_back({{"objectId", categoryId(number)}, {"name", "Z pieca"}});
        }
        // Written out here, so that building the answer does not count in the time measured from
        // its arrival.
        answer_ = json{{"results", products}}.dump();
        backend.query("Category").answer(categories);
        device.http().answer("GET", "/photo", platform::pngBytes(300, 300));

        app().stores.addItem(openStore());
        open("store", fuvo::StoreParams{.store_object_id = "store",
                                        .product_object_id = firstShown > 0 ? productName(firstShown) : ""});
        // Paints the page once without its products, so that first frame is not part of what is
        // measured later.
        passFrame();
    }

    using TestApp::phone;

    void receiveProducts() { device.http().release("GET", "/classes/Product", answer_); }
    void paint() { paintFrame(device, screen_, PictureDecoding::immediate); }

    void passFrame()
    {
        device.advance(17ms);
        paint();
    }

private:
    // GoogleTest leaves this pure virtual, so a page could not be created outside a test without
    // it.
    void TestBody() override {}

    static json product(int number)
    {
        const json photo{{"name", "photo.png"}, {"url", "https://files.example.com/photo.png"}};
        return {{"objectId", productName(number)},
                {"name", productName(number)},
                {"description", "Sos pomidorowy, mozzarella, szynka, pieczarki, czerwona cebula i świeża bazylia"},
                {"price", 20 + number % 17},
                {"tag", "product"},
                {"categoryObjectId", categoryId(number)},
                {"modifiers", {{{"name", "mała"}, {"price", 22}}, {{"name", "duża"}, {"price", 34}}}},
                {"options", {"extras", "sauces"}},
                {"imageUrlAdmin", photo},
                {"imageSmallUrlAdmin", photo}};
    }

    static fuvo::StorePtr openStore()
    {
        fuvo::OpeningHours hours;
        hours.is_active = true;
        // Open around the clock on every day, so the result does not depend on when the benchmark
        // runs.
        hours.days.fill(fuvo::OpeningDay{true, {0, 0}, {24, 0}});
        return std::make_shared<fuvo::Store>(fuvo::Store{.objectId = "store",
                                                         .isActive = true,
                                                         .isOpen = true,
                                                         .isVerified = true,
                                                         .openingHours = hours,
                                                         .deliveryType = {.collect = true}});
    }

    std::string answer_;
    QImage screen_ = blankScreen();
};

/// From the arrival of the longest answer to the frame that shows its first product. The goal also counts the time
/// that the app spends waiting for its timers.
void menuArrival500(benchmark::State& state)
{
    std::chrono::duration<double, std::milli> total{};
    std::optional<StorePage> page;
    for (auto _ : state) {
        state.PauseTiming();
        // Destroys the page before it and then builds the new one, both while the timing is
        // paused, so two apps never run side by side.
        page.emplace(500);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        page->receiveProducts();
        // Each step adds the millisecond that the phone waited, and the real time of the work is
        // added after the paint: 30 steps and 12 ms of work make 42 ms.
        for (; !page->phone.shows(productName(0)); total += 1ms)
            page->phone.wait(1ms);
        page->paint();
        total += std::chrono::steady_clock::now() - start;
    }
    state.counters["latency"] = total.count() / static_cast<double>(state.iterations());
    state.counters["latencyLimit"] = 50;
}
BENCHMARK(menuArrival500)->Iterations(20);

/// Whole frames of throws, back and forth over the same number of rows in the middle of a menu.
void flingMenu(benchmark::State& state, int productCount)
{
    constexpr int framesOfAThrow = 4;
    constexpr double pixelsPerFrame = 80;
    constexpr platform::Point grip{300, 1200};

    // Product 6 of 20 or product 246 of 500. The page asks for a product only when the number is
    // above 0, so a menu needs at least 10 products.
    const int firstShown = productCount / 2 - 4;
    StorePage page{productCount, firstShown};
    page.receiveProducts();
    page.phone.wait(6s);
    // Makes sure of the starting place, without which the check after the loop would prove
    // nothing.
    page.phone.expect(productName(firstShown));

    for (int frame = 0; auto _ : state) {
        const int step = frame % framesBetweenThrows;
        // Frames 0 to 49 throw upwards and frames 50 to 99 downwards. In the first throw the
        // finger goes from 1200 to 1120 at step 1 and to 880 at step 4, and the other 45 frames
        // coast.
        const double direction = frame++ / framesBetweenThrows % 2 == 0 ? -1 : 1;
        if (step == 0)
            page.phone.touchDown(grip);
        else if (step <= framesOfAThrow)
            page.phone.touchMove({grip.x, grip.y + direction * step * pixelsPerFrame});
        // The finger lifts in the same frame as its last move, so it leaves the screen without a
        // pause.
        if (step == framesOfAThrow)
            page.phone.touchUp();
        page.passFrame();
    }
    // Of the 29 throws 15 go up and 14 down, so the starting product should be out of view. If it
    // still shows, the frames measured no scrolling.
    if (page.phone.shows(productName(firstShown)))
        throw std::logic_error("the menu did not scroll");
}

// An odd number of throws, so that the menu ends away from where it began.
constexpr int flungFrames = 29 * framesBetweenThrows;

void flingMenu20(benchmark::State& state)
{
    flingMenu(state, 20);
}
BENCHMARK(flingMenu20)->Iterations(flungFrames);

void flingMenu500(benchmark::State& state)
{
    flingMenu(state, 500);
    state.counters["limitToPrevious"] = 1.2;
}
BENCHMARK(flingMenu500)->Iterations(flungFrames);

} // namespace
} // namespace bench
