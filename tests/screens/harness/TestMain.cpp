// The entry of every headless test of the program: the window layer offscreen, the one
// application object, and pauses that are seen but not waited for.
#include "TrickApp.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // A scaled screen would move every pixel the tests look at.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        unsetenv(name);
    AfxTestInit(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    CTrickApp app;
    AfxTestSetSleepHook([](DWORD) { return false; });
    return RUN_ALL_TESTS();
}
