// Starting a run: the options the window system reads from the command line, and the window
// system itself for the length of the run.
//
// A room implements these. The entry point reads the command line first, letting the window
// system's options through, then starts the window system; nothing of the program runs before.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

// How an option that the window system reads takes its value.
enum class AfxOptionValue {
    None,        // a switch: -reverse
    Next,        // the next argument: -platform offscreen
    NextOrJoined // the next argument, or joined with '=': -style Fusion, -style=Fusion
};

// An option that the window system takes out of the command line for itself, so that the
// program lets it through, written with one dash or two.
struct AfxWindowSystemOption {
    const char* name; // without the dash
    AfxOptionValue value;
    const char* valueName;   // for --help-all, when the option takes a value
    const char* description; // for --help-all
};

// The window system's options, which --help-all lists after the program's own, with that
// option's description. No options at all where the window system reads no command line; there
// is then no --help-all either.
struct AfxWindowSystemOptions {
    const char* helpAllDescription = "";
    std::span<const AfxWindowSystemOption> options;
};

AfxWindowSystemOptions AfxGetWindowSystemOptions();

// One of the window system's options as the command line gave it, when it takes a value: the
// window system may need to know it before it reads the command line itself.
struct AfxOptionGiven {
    std::string name;  // as the table names it
    std::string value; // as it was typed, in the terminal's encoding
};

// What the window system starts with.
struct AfxStartParameters {
    int argc = 0;
    char** argv = nullptr; // the whole command line, the window system's options among it
    std::string command;   // the command's name, which begins every line the start writes
    // The name of the program's desktop entry without ".desktop", by which desktops tie its
    // windows to its launcher.
    const char* desktopEntry = "";
    // What the program tells its user to install when no font with Simplified Chinese is found;
    // the room adds it to the one warning it gives then, if it ever gives one. Empty for none.
    const char* missingFontAdvice = "";
    std::vector<AfxOptionGiven> options; // in the order given
};

// The window system, started for as long as this lives.
class AfxRunningWindowSystem {
public:
    virtual ~AfxRunningWindowSystem() = default;
    // The program's run is over with this status, its windows gone: what the entry point returns.
    // A window system that cannot be stopped safely may end the process here itself, with that
    // status, once everything written has left the program.
    virtual int RunEnded(int status) { return status; }
};

// Starts the window system, once the room has checked what a run needs of it. Nothing when a run
// cannot go on: one line, which begins with the command's name, has then said what is wrong and
// how to mend it. A window system that fails as it starts, or that has no screen, ends the
// program with status 1 and such a line.
std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(const AfxStartParameters& start);
