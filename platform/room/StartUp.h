// Starting a run: the command line, the check that the window system can be reached, and the
// window system itself for the length of the run.
//
// A room implements these functions. The entry point calls them in this order, and stops
// with the status or the message they give before anything of the program runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

// The command's name as it was typed, for the start of messages; fallback when there is none.
std::string AfxCommandName(int argc, char** argv, const char* fallback);

// Reads the command line. An exit status when the program should stop now: 0 after --help or
// --version, 1 when that text could not be written, 2 with a message for an unknown option or a
// stray word. Nothing when it should go on.
std::optional<int> AfxHandleCommandLine(int argc, char** argv, const char* name,
                                        const char* version, const char* summary);

// Readies the process before anything else: standard input, output and error open, and the
// locale's encoding for the terminal.
void AfxPrepareProcess();

// Writes "command: problem" as one line on standard error, in the terminal's encoding, without
// ever holding the program up. Text in the program is UTF-8.
void AfxSayProblem(const std::string& command, const std::string& problem);

// Checks what a run needs before the window system starts, since Qt fails at some of them with an
// abort or a window that is never shown: usable scale factors, enough file descriptors and
// address space, and a window system that answers. True when the run can go on; otherwise one
// line has said what is wrong and how to mend it.
bool AfxCheckStart(const std::string& command);

// What the program tells its user to install when no font with Simplified Chinese is found; the
// room adds it to the one warning it gives then. Empty for none.
void AfxSetMissingFontAdvice(const char* advice);

// The window system, started for as long as this lives.
class AfxRunningWindowSystem {
public:
    virtual ~AfxRunningWindowSystem() = default;
};

// Starts the window system for a program known to the desktop by its desktop entry (the file name
// without ".desktop"). A window system that cannot be started, or that has no screen, ends the
// program with status 1 and one line, which begins with the command's name.
std::unique_ptr<AfxRunningWindowSystem>
AfxStartWindowSystem(int argc, char** argv, const char* desktopEntry, const std::string& command);
