// The command line: the program's --help and --version, and the Qt options that Qt reads itself.
#pragma once

#include "room/StartUp.h"

#include <optional>
#include <span>
#include <string>

// AfxCommandName and AfxHandleCommandLine (room/StartUp.h) read the program's own options and let
// Qt's through. A window system or display chosen with -platform or -display is put in the
// environment, where the display check and Qt look for them; a Qt option without its value is an
// error too.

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
