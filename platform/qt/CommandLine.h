// The command line: the program's --help and --version, and the Qt options that Qt reads itself.
#pragma once

#include <optional>
#include <span>
#include <string>

// The command's name as it was typed, for the start of messages; fallback when there is none.
std::string AfxCommandName(int argc, char** argv, const char* fallback);

// Reads the command line. An exit status when the program should stop now: 0 after --help or
// --version, 1 when that text could not be written, 2 with a message for an unknown option, a
// stray word or a Qt option without its value. Nothing when it should go on; then a window
// system or display chosen with -platform or -display has been put in the environment, where
// the display check and Qt look for them.
std::optional<int> AfxHandleCommandLine(int argc, char** argv, const char* name,
                                        const char* version, const char* summary);

// How one of Qt's options takes its value, as Qt 6.4 reads its command line.
enum class AfxQtValue {
    None,        // a switch: -reverse
    Next,        // the next argument: -platform offscreen
    NextOrJoined // the next argument, or joined with '=': -style Fusion, -style=Fusion
};

struct AfxQtOption {
    const char* name; // without the dash; Qt takes one dash or two
    AfxQtValue value;
    bool x11;              // read by the X11 plugin alone, and left unused on other platforms
    const char* valueName; // for --help-all, when the option takes a value
    const char* description;
};

// The options QCoreApplication, QGuiApplication, QApplication and the X11 plugin take out of the
// command line for themselves, and so the ones the program lets through to them.
std::span<const AfxQtOption> AfxQtOptions();
