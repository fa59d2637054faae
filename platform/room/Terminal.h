// The terminal the program was started from: the encoding of what is read from it and written to
// it, and the program's own lines on standard error.
//
// Text in the program is UTF-8. A room brings the terminal of the system it runs on: the Qt room
// the POSIX one in platform/posix/, the browser's room the page's console. The face reads the
// command line and writes its answers and refusals through these alone.
#pragma once

#include <string>
#include <string_view>

// Readies the standard streams and the locale's encoding before anything is read or written.
void AfxPrepareTerminal();

// Text in the terminal's encoding as UTF-8, and UTF-8 as the terminal's encoding writes it. A byte
// that does not belong to the encoding reads as U+FFFD; a character the encoding lacks is written
// as the closest it has, or '?'.
std::string AfxUtf8FromTerminal(const char* text);
std::string AfxTerminalFromUtf8(std::string_view text);

// Writes the line and a newline on standard error, in the terminal's encoding. A standard error
// that does not take it is given a moment; after that the line is dropped, and so is every later
// one, so that the program goes on, or ends, as it would have.
void AfxSayLine(std::string_view line);

// Shows the answer the program was asked for (the help or the version) where the system has a way
// of its own to show it, and says whether it did; when it says false, the answer is written on
// standard output. On Windows a console is written in UTF-16, and a program started with no
// terminal at all, by a double-click, shows the answer in a message box and returns once it is
// closed.
bool AfxShowAnswer(std::string_view text);
