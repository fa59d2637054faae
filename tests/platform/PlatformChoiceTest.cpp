// The choice of the window system Qt is to start, before any display is asked: it must be the one
// Qt would start, so that the check asks the display Qt will use.
#include "AfxTesting.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformChoiceTest, TheCommandLineThenTheEnvironmentChooseAsQtWould) {
    struct Case {
        const char* name;
        AfxTestPlatformSources sources;
        AfxTestPlatformChoice choice;
    };
    for (const Case& c : {
             Case{"X alone", {"", "", "", ":1", "", ""}, {"", "no", ":1"}},
             Case{"-platform before QT_QPA_PLATFORM",
                  {"offscreen", "", "xcb", ":1", "", ""},
                  {"offscreen", "no", ":1"}},
             Case{"a platform named before Wayland",
                  {"", "", "xcb;wayland", ":1", "wayland-1", "wayland"},
                  {"xcb;wayland", "no", ":1"}},
             Case{"WAYLAND_DISPLAY", {"", "", "", ":1", "wayland-1", "x11"}, {"", "asked", ":1"}},
             Case{"a Wayland session", {"", "", "", ":1", "", "wayland"}, {"", "suggested", ":1"}},
             // Qt reads the session's type as it is written.
             Case{"a session of another spelling", {"", "", "", "", "", "Wayland"}, {"", "no", ""}},
             Case{"-display before DISPLAY", {"", ":2", "", ":1", "", ""}, {"", "no", ":2"}},
         }) {
        const AfxTestPlatformChoice choice = AfxTestChoosePlatform(c.sources);
        EXPECT_EQ(choice.named, c.choice.named) << c.name;
        EXPECT_EQ(choice.waylandFirst, c.choice.waylandFirst) << c.name;
        EXPECT_EQ(choice.display, c.choice.display) << c.name;
    }
}

} // namespace
