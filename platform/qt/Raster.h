// Pixel-exact shapes that QPainter draws differently from GDI: rounded rectangles.
#pragma once

#include "room/RoundRectShape.h"

#include <QImage>
#include <QRegion>

#include <optional>
#include <vector>

// Fills the rows of a rounded rectangle, its outline in one colour and its face in another; only
// pixels inside clip (when given) change.
void AfxRasterRoundRect(QImage& image, const std::optional<QRegion>& clip,
                        const std::vector<AfxRoundRectRow>& rows, QRgb outline, QRgb face);
