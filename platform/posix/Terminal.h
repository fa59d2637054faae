// The terminal of a POSIX system (room/Terminal.h), and the one thing more that a room on it may
// need: a line written when memory has run out.
#pragma once

#include "room/Terminal.h"

// Writes a line already in the terminal's encoding and ending in its newline, as AfxSayLine does,
// asking for no memory on the way.
void AfxSayTerminalLine(std::string_view bytes);
