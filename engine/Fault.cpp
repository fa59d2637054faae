// A fault of the engine ends the program at once, saying which loop ran away.
#include "Fault.h"

#include <cstdio>
#include <cstdlib>

void EngineFault(const char* what) {
    std::fprintf(stderr, "zenkaro: internal fault: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
