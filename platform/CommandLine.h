// The command line: the command's name, the program's own --help, --help-all and --version, the
// window system's options let through to it, and anything else refused.
#pragma once

#include "room/StartUp.h"

#include <optional>
#include <string>
#include <vector>

struct AfxProgramInfo;

// The command's name as it was typed, without its folder (up to the last slash of either kind)
// or the ".exe" a Windows program's file ends in, for the start of messages; the fallback when
// the command line has none.
std::string AfxCommandName(int argc, char** argv, const char* fallback);

// What reading the command line came to.
struct AfxCommandLine {
    // Set when the program should stop now: 0 after --help or --version, 1 when that text could
    // not be written, 2 once a line has said what is wrong with the command line.
    std::optional<int> exitStatus;
    // The window system's options that were given a value, for its start.
    std::vector<AfxOptionGiven> windowSystemOptions;
};

// Reads the command line of the command named, answering --help, --help-all and --version with
// the program's name, version and summary. Usage lines and errors name the command as it was
// typed, the way other commands do.
AfxCommandLine AfxReadCommandLine(int argc, char** argv, const std::string& command,
                                  const AfxProgramInfo& info);
