// The entry point: its command line, and starting with no display to show on.
#include "Subprocess.h"

#include "AfxTesting.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The program's own options answer at once; Qt's are let through to Qt, so that "-platform
// offscreen" runs with no display named at all; anything else is refused with status 2.
TEST(WinMainTest, TheCommandLineTakesItsOwnOptionsAndQtsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* inOut; // expected in the standard output
        const char* inErr; // expected in the standard error
    };
    const std::map<std::string, std::optional<std::string>> noDisplay{
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"QT_QPA_PLATFORM", std::nullopt}};
    for (const Case& c : {
             Case{{"--help"}, 0, "Usage: platform_tests [options]", ""},
             Case{{"--help-all"}, 0, "--platform <name[:options]>", ""},
             Case{{"--version"}, 0, "zenkaro-test 9.8.7", ""},
             Case{{"-platform", "offscreen"}, 0, "", ""},
             Case{{"--platform", "offscreen", "-style=Fusion", "-reverse", "-qwindowtitle", "T"},
                  0,
                  "",
                  ""},
             Case{{"--bogus"}, 2, "", "platform_tests: Unknown option 'bogus'."},
             Case{{"stray"}, 2, "", "'stray'"},
             Case{{"-platform", "offscreen", "stray"}, 2, "", "'stray'"},
             Case{{"-platform=offscreen"},
                  2,
                  "",
                  "'-platform' takes its value as the next argument"},
             Case{{"-reverse=yes"}, 2, "", "'-reverse' takes no value"},
             Case{{"-platform"}, 2, "", "Missing value after '-platform'"},
         }) {
        std::vector<std::string> arguments{"--as-program"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ChildResult child = RunSelf(arguments, noDisplay);
        const std::string shown = c.arguments.front();
        EXPECT_EQ(child.exitCode, c.exitCode) << shown << ": " << child.err;
        EXPECT_NE(child.out.find(c.inOut), std::string::npos) << shown << ": " << child.out;
        EXPECT_NE(child.err.find(c.inErr), std::string::npos) << shown << ": " << child.err;
    }
}

// Messages start with the command's file name alone, however the system wrote its path: Linux
// with '/', Windows (and Wine) with a drive, '\' and the file's ".exe" in any case.
TEST(WinMainTest, TheCommandNameIsTheFileNameWithoutFolderOrExe) {
    struct Case {
        std::string typed;
        const char* name;
    };
    for (const Case& c : {
             Case{"zenkaro", "zenkaro"},
             Case{"/usr/games/zenkaro", "zenkaro"},
             Case{"./build/zenkaro", "zenkaro"},
             Case{"Z:\\work\\build-win\\zenkaro.exe", "zenkaro"},
             Case{"C:/Games/ZENKARO.EXE", "ZENKARO"},
             Case{"D:\\mixed/slashes\\zenkaro.Exe", "zenkaro"},
             Case{"zenkaro.exe.bak", "zenkaro.exe.bak"},
             Case{".exe", ".exe"},
         }) {
        std::string typed = c.typed;
        char* argv[] = {typed.data(), nullptr};
        EXPECT_EQ(AfxCommandName(1, argv, "fallback"), c.name) << c.typed;
    }
    EXPECT_EQ(AfxCommandName(0, nullptr, "fallback"), "fallback");
}

// What the command line lets through must be what Qt's application takes out for itself, in
// every spelling the command line accepts; otherwise an accepted option would be lost unread.
TEST(WinMainTest, EveryQtOptionLetThroughIsTakenByQt) {
    for (const AfxTestQtOption& option : AfxTestQtOptions()) {
        if (option.x11) {
            continue; // the X11 plugin reads them; the real-window test gives it -display and -name
        }
        const std::string value = option.name == "platform" ? "offscreen" : "x";
        std::vector<std::vector<std::string>> spellings{{"-" + option.name}, {"--" + option.name}};
        for (std::vector<std::string>& spelling : spellings) {
            if (option.takesValue) {
                spelling.push_back(value);
            }
        }
        if (option.joinable) {
            spellings.push_back({"-" + option.name + "=" + value});
        }
        for (const std::vector<std::string>& spelling : spellings) {
            std::vector<std::string> arguments{"--qt-leaves"};
            arguments.insert(arguments.end(), spelling.begin(), spelling.end());
            const ChildResult child = RunSelf(arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
            EXPECT_EQ(child.out, "platform_tests\n") << spelling.front() << ": " << child.err;
        }
    }
}

// A second start of the window system in one process reads its own command line, not the first
// one's count of arguments.
TEST(WinMainTest, ASecondStartReadsItsOwnCommandLine) {
    const ChildResult child =
        RunSelf({"--start-twice", "stray"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(child.exitCode, 0) << child.err;
    EXPECT_EQ(child.out, "platform_tests\nstray\n") << child.err;
}

// The menu bar's height asked for before the window system exists is not kept for the rest of
// the run.
TEST(WinMainTest, AMenuBarMeasuredBeforeTheStartIsMeasuredAgainAfterIt) {
    const ChildResult child =
        RunSelf({"--menu-bar-before-start"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(child.exitCode, 0) << child.err;
    std::istringstream lines(child.out);
    int before = -1;
    int after = -1;
    lines >> before >> after;
    EXPECT_EQ(before, 0) << child.out;
    EXPECT_GT(after, 0) << child.out;
}

// As the standard commands do, a help or version text that cannot be written is a failure.
TEST(WinMainTest, HelpOrVersionThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        const ChildResult child = RunSelf({"--as-program", option}, {}, "/dev/full");
        EXPECT_EQ(child.exitCode, 1) << option;
        EXPECT_NE(child.err.find("platform_tests: write error"), std::string::npos)
            << option << ": " << child.err;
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

// A start that fails without a main window is told by the layer, in one line that names the
// command, whether or not the application refused.
TEST(WinMainTest, AStartWithoutAMainWindowGivesOneLineAndExitOne) {
    const ChildResult child = RunSelf({"--as-failing-program"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(child.exitCode, 1);
    EXPECT_EQ(child.err, "platform_tests: the main window could not be created\n");
}

TEST(WinMainTest, AWholeRunOnTheOffscreenPlatformEndsCleanly) {
    const ChildResult child = RunSelf({"--as-program"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(child.exitCode, 0) << child.err;
}

} // namespace
