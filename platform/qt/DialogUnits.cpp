// The average width is that of the Latin alphabet, rounded as the dialog manager rounds it.
#include "qt/DialogUnits.h"

#include <QFontMetrics>

AfxDialogUnits::AfxDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_charWidth = (alphabet / 26 + 1) / 2;
    m_charHeight = metrics.height();
}

QRect AfxDialogUnits::toPixels(int x, int y, int cx, int cy) const {
    return QRect(x * m_charWidth / 4, y * m_charHeight / 8, cx * m_charWidth / 4,
                 cy * m_charHeight / 8);
}
