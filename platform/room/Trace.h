// The optional event trace that benchmarks read: one timestamped line per loop, paint and sleep
// event. A room writes it where its platform can; the Qt room and the Windows room to a file.
#pragma once

#include "room/TraceLine.h"

#include <string>

// What a room does for the trace: says whether ZENKARO_TRACE named a file it could open, and
// writes a finished line there.
bool AfxTraceOpen();
void AfxTraceWrite(const std::string& line);

// Writes one line when the trace is open; costs one test of a flag otherwise.
inline void AfxTrace(const char* event, const char* detail = nullptr) {
    if (AfxTraceOpen()) {
        AfxTraceWrite(AfxTraceLine(event, detail));
    }
}

// The number is only spelt out when the trace takes it.
inline void AfxTrace(const char* event, long value) {
    if (AfxTraceOpen()) {
        AfxTraceWrite(AfxTraceLine(event, std::to_string(value).c_str()));
    }
}
