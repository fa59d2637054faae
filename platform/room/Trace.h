// The optional event trace that benchmarks read: one timestamped line per loop, paint and sleep
// event. A room writes it where its platform can; the Qt room to a file.
#pragma once

// Writes one line when ZENKARO_TRACE names a file; costs one test of a flag otherwise.
void AfxTrace(const char* event, const char* detail = nullptr);
void AfxTrace(const char* event, long value);
