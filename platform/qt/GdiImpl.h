// The description of one drawing object, copied into a context when it is selected.
#pragma once

#include "AfxConstants.h"
#include "Resources.h"

#include <QFont>
#include <QImage>

struct AfxGdiImpl {
    enum class Kind { None, Font, Pen, Brush, Bitmap };
    Kind kind = Kind::None;
    QFont font;
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF color = 0;
    QImage image;

    // A font of the face at a size in tenths of a point, at the logical 96 dots per inch.
    void makeFont(const char* face, int tenthsOfPoint);
    // The bitmap's pixels; false, and nothing made, when there is none or it does not decode.
    bool loadBitmap(const AfxBinaryResource* bitmap);
};

// The Qt colour of a COLORREF.
inline QColor AfxColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
