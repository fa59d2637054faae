// The random seam: the C library's generator unless a test has put another source in its place.
// A build for a C library whose rand() is not glibc's draws from glibc's algorithm instead.
#include "Random.h"

#ifdef ZENKARO_GLIBC_RAND
#include "GlibcRandom.h"
#else
#include <cstdlib>
#endif

namespace {
DrawSource* g_source = nullptr;

#ifdef ZENKARO_GLIBC_RAND
GlibcRandom g_glibc;

int LibraryRand() {
    return g_glibc.Next();
}

void LibrarySrand(unsigned seed) {
    g_glibc.Seed(seed);
}
#else
int LibraryRand() {
    return std::rand();
}

void LibrarySrand(unsigned seed) {
    std::srand(seed);
}
#endif
} // namespace

int TrickRand() {
    return g_source ? g_source->Rand() : LibraryRand();
}

void TrickSrand(unsigned seed) {
    if (g_source)
        g_source->Srand(seed);
    else
        LibrarySrand(seed);
}

void SetDrawSource(DrawSource* source) {
    g_source = source;
}
