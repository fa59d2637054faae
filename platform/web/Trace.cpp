// The page keeps no trace: it has no file to write to. Its figures come from the page's own
// timing, which the browser benchmark reads.
#include "room/Trace.h"

bool AfxTraceOpen() {
    return false;
}

void AfxTraceWrite(const std::string&) {}
