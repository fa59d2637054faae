// The lines of the event trace (room/Trace.h), the same in every room that writes one.
#pragma once

#include <string>

// The monotonic clock in microseconds, the event, its detail when there is one, and a line feed.
std::string AfxTraceLine(const char* event, const char* detail);
