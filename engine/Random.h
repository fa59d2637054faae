// The one stream of random numbers that every draw of the program comes from.
//
// By default it is the C library's rand(), seeded with srand(): a performance can be replayed by
// anyone who knows the second it started. The browser's C library has another rand(), so the
// browser build draws from glibc's algorithm (GlibcRandom) and plays the same performance as the
// desktop for the same second. Tests install a DrawSource of their own to script the
// draws and count them; the C library comes back when that source is removed.
#pragma once

class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual int Rand() = 0;
    virtual void Srand(unsigned seed) = 0;
};

// One draw from the current source; never negative.
int TrickRand();

// Seeds the current source.
void TrickSrand(unsigned seed);

// Replaces the source; nullptr brings back the C library. The caller keeps ownership.
void SetDrawSource(DrawSource* source);
