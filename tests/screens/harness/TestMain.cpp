// The entry of every headless test of the program: the window layer offscreen, the one
// application object, and pauses that are seen but not waited for. An argument "--scale=FACTOR"
// runs the tests on a screen with that many device pixels to a logical one, "--dpi=N[,M...]" on
// screens that the desktop gives N (and M...) logical dots per inch.
#include "TrickApp.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    // A scaled screen would move every pixel the tests look at, unless a test asks for one.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        unsetenv(name);
    constexpr std::string_view kScaleOption = "--scale=";
    constexpr std::string_view kDpiOption = "--dpi=";
    AfxTestScreen screen;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kScaleOption))
            screen.scaleFactor = argument.substr(kScaleOption.size());
        else if (argument.starts_with(kDpiOption))
            for (std::string_view rest = argument.substr(kDpiOption.size()); !rest.empty();) {
                const std::size_t comma = std::min(rest.find(','), rest.size());
                screen.dotsPerInch.push_back(std::atoi(std::string(rest.substr(0, comma)).c_str()));
                rest.remove_prefix(std::min(comma + 1, rest.size()));
            }
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    AfxTestInit(argc, argv, screen);
    ::testing::InitGoogleTest(&argc, argv);
    CTrickApp app;
    AfxTestSetSleepHook([](DWORD) { return false; });
    return RUN_ALL_TESTS();
}
