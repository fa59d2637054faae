// Runs the layer's tests on the offscreen platform; "--as-program" runs the entry point instead,
// for the tests that watch a whole run from outside, and "--qt-leaves" prints what Qt's
// application leaves of its command line.
#include "AfxTesting.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--as-program") == 0) {
        const AfxProgramInfo info{"zenkaro-test", "9.8.7",
                                  "The window layer's tests, run as a program.",
                                  "io.github.vandrel.ZenkaroTest"};
        // The program keeps its own name in front; only the switch is taken out.
        argv[1] = argv[0];
        return AfxWinMain(argc - 1, argv + 1, info);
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
    AfxTestInit(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
