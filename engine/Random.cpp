// The random seam: the C library's generator unless a test has put another source in its place.
#include "Random.h"

#include <cstdlib>

namespace {
DrawSource* g_source = nullptr;
}

int TrickRand() {
    return g_source ? g_source->Rand() : std::rand();
}

void TrickSrand(unsigned seed) {
    if (g_source)
        g_source->Srand(seed);
    else
        std::srand(seed);
}

void SetDrawSource(DrawSource* source) {
    g_source = source;
}
