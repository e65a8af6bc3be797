#pragma once

#include <gmock/gmock.h>

#include "platform/display/shape.h"
#include "platform/testing/test_platform.h"

namespace platform {

inline void PrintTo(const Bounds& box, std::ostream* out)
{
    *out << box.left << ',' << box.top << " to " << box.right << ',' << box.bottom;
}

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << color.red << ' ' << color.green << ' ' << color.blue;
}

/// An empty Android screen and a log for what the listeners hear.
struct StageFixture : testing::Test {
    /// A white square of 200 pixels around (x, y).
    static Rect& square(Group& parent, double x = 500, double y = 500)
    {
        return parent.add<Rect>({.x = x, .y = y, .width = 200, .height = 200});
    }

    auto note(std::string entry)
    {
        return [this, entry] { log.push_back(entry); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    TestPlatform phone;
    Stage& stage = phone.stage();
    Group& root = stage.root();
    Driver& driver = phone.driver();
    Lifetime lifetime;
};

} // namespace platform
