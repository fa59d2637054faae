// A fault of the engine ends the program at once, saying which loop ran away.
#include "Fault.h"

#include <cstdio>
#include <cstdlib>

void EngineFault(const char* what) {
    // Written in pieces rather than formatted, which keeps printf out of the browser's program.
    std::fputs("zenkaro: internal fault: ", stderr);
    std::fputs(what, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    std::abort();
}
