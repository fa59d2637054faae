// The description of one drawing object, copied into a context when it is selected.
#pragma once

#include "AfxConstants.h"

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
};

// The Qt colour of a COLORREF.
inline QColor AfxColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
