// Runs the layer's tests on the offscreen platform. Instead, "--as-program" runs the entry point,
// for the tests that watch a whole run from outside, and "--as-failing-program" runs it with an
// application whose start fails before it has a main window; "--qt-leaves" prints what Qt's
// application leaves of its command line, "--start-twice" the same of a second start of the window
// system, and "--menu-bar-before-start" the menu bar's height asked before the window system
// exists and after.
#include "AfxTesting.h"
#include "FrameWnd.h"
#include "WinApp.h"
#include "room/StartUp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {
// An application whose start fails before it has made its main window, as the program's does
// when its frame cannot be created.
class CFailingApp : public CWinApp {
public:
    BOOL InitInstance() override { return FALSE; }
};

int RunAsProgram(int argc, char** argv) {
    const AfxProgramInfo info{"zenkaro-test", "9.8.7",
                              "The window layer's tests, run as a program.",
                              "io.github.vandrel.ZenkaroTest"};
    // The program keeps its own name in front; only the switch is taken out.
    argv[1] = argv[0];
    return AfxWinMain(argc - 1, argv + 1, info);
}
} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--as-program") == 0) {
        return RunAsProgram(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--as-failing-program") == 0) {
        // Constructed last, it is the application the entry point starts.
        CFailingApp app;
        return RunAsProgram(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--qt-leaves") == 0) {
        argv[1] = argv[0];
        int qtArgc = argc - 1;
        AfxTestInit(qtArgc, argv + 1);
        for (const std::string& argument : AfxTestApplicationArguments()) {
            std::printf("%s\n", argument.c_str());
        }
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--menu-bar-before-start") == 0) {
        // Asked before the window system exists, and again once it does.
        std::printf("%d\n", GetSystemMetrics(SM_CYMENU));
        AfxTestInit(argc, argv);
        std::printf("%d\n", GetSystemMetrics(SM_CYMENU));
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[1], "--start-twice") == 0) {
        // The first start sees the command alone, the second the whole command line.
        argv[1] = argv[0];
        AfxStartParameters start;
        start.argc = 1;
        start.argv = argv + 1;
        start.command = "platform_tests";
        start.desktopEntry = "io.github.vandrel.ZenkaroTest";
        AfxStartWindowSystem(start);
        start.argc = argc - 1;
        const auto second = AfxStartWindowSystem(start);
        for (const std::string& argument : AfxTestApplicationArguments()) {
            std::printf("%s\n", argument.c_str());
        }
        return 0;
    }
    AfxTestInit(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
