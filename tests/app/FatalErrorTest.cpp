#include "app/FatalError.h"

#include <gmock/gmock.h>

namespace {

TEST(FatalErrorTest, AMessageBoxOnlyWhereAPersonCanSeeIt) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* driver;
        bool shown;
    };
    const Case cases[] = {
        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", "wayland", true},
        {":1", nullptr, "x11", true},
        {nullptr, nullptr, nullptr, false},
        {"", "", nullptr, false},
        // As the tests run, where a box would wait for ever.
        {":0", nullptr, "dummy", false},
        {":0", nullptr, "offscreen", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanShowMessageBox(c.x11, c.wayland, c.driver), c.shown)
            << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-") << " " << (c.driver ? c.driver : "-");
    }
}

}  // namespace
