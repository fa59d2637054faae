// Drawing objects in Qt: what a font and a bitmap handle hold, and Qt's colour of a COLORREF.
#pragma once

#include "room/DrawingObject.h"

#include <QColor>
#include <QFont>
#include <QImage>

struct AfxRoomFont {
    QFont font;
};

struct AfxRoomBitmap {
    QImage image;
};

// The Qt font of a room font; Qt's default font for none.
inline QFont AfxQtFont(const AfxRoomFont* font) {
    return font ? font->font : QFont();
}

// The Qt colour of a COLORREF.
inline QColor AfxColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
