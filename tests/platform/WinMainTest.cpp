// The entry point: its command line, and starting with no display to show on.
#include "Subprocess.h"

#include <gtest/gtest.h>

namespace {

TEST(WinMainTest, HelpAndVersionPrintAndSucceedAndUnknownOptionsFail) {
    struct Case {
        const char* argument;
        int exitCode;
        const char* inOut; // expected in the standard output
        const char* inErr; // expected in the standard error
    };
    for (const Case c :
         {Case{"--help", 0, "Usage: platform_tests [options]", ""}, Case{"--version", 0, "zenkaro-test 9.8.7", ""},
          Case{"--bogus", 2, "", "platform_tests: Unknown option 'bogus'."}, Case{"stray", 2, "", "stray"}}) {
        const ChildResult child = RunSelf({"--as-program", c.argument}, {});
        EXPECT_EQ(child.exitCode, c.exitCode) << c.argument;
        EXPECT_NE(child.out.find(c.inOut), std::string::npos) << c.argument << ": " << child.out;
        EXPECT_NE(child.err.find(c.inErr), std::string::npos) << c.argument << ": " << child.err;
    }
}

TEST(WinMainTest, ADeadDisplayGivesOneLineAndExitOne) {
    const ChildResult child = RunSelf(
        {"--as-program"},
        {{"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    EXPECT_FALSE(child.signalled);
    EXPECT_EQ(child.exitCode, 1);
    EXPECT_EQ(std::count(child.err.begin(), child.err.end(), '\n'), 1) << child.err;
    EXPECT_NE(child.err.find("cannot open display ':97'"), std::string::npos) << child.err;
}

TEST(WinMainTest, NoDisplayNamedSaysWhatToSet) {
    const ChildResult child = RunSelf({"--as-program"}, {{"DISPLAY", std::nullopt},
                                                         {"QT_QPA_PLATFORM", std::nullopt},
                                                         {"WAYLAND_DISPLAY", std::nullopt}});
    EXPECT_EQ(child.exitCode, 1);
    EXPECT_NE(child.err.find("DISPLAY"), std::string::npos) << child.err;
}

TEST(WinMainTest, AWholeRunOnTheOffscreenPlatformEndsCleanly) {
    const ChildResult child = RunSelf({"--as-program"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(child.exitCode, 0) << child.err;
}

} // namespace
