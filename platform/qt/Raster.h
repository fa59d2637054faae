// Pixel-exact shapes that QPainter draws differently from GDI: rounded rectangles.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <optional>

struct AfxRoundRectStyle {
    std::optional<QColor> outline; // the pen's colour; none for no outline
    int outlineWidth = 1;
    std::optional<QColor> face; // the brush's colour; none for a hollow shape
};

// Draws a rounded rectangle covering exactly the half-open rect, its corners cut by an ellipse
// ellipseWidth × ellipseHeight; only pixels inside clip (when given) change.
void AfxRasterRoundRect(QImage& image, const std::optional<QRegion>& clip, const QRect& rect,
                        int ellipseWidth, int ellipseHeight, const AfxRoundRectStyle& style);
