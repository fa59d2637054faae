// What the program does when memory runs out: it says so in one line and ends with status 1.
#pragma once

#include <QString>

class QImage;

// Says "PROGRAM: not enough memory: WHAT" and ends at once. The program may be half made, so
// nothing of it is destroyed on the way out.
[[noreturn]] void AfxEndShortOfMemory(const QString& what);

// Qt hands out a null image, without a word, when it cannot allocate the pixels of one that has
// a size; nothing can then be drawn on it. The program ends instead of showing a window that
// stays blank for ever.
void AfxRequireImage(const QImage& image);

// From now on, an allocation that throws std::bad_alloc where nothing catches it ends the program
// with the line above instead of the run-time library's report and an abort.
void AfxEndShortOfMemoryOnBadAlloc();
