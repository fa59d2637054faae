// Dialog units to pixels, from the template's font as the dialog manager measures it.
#pragma once

#include <QFont>
#include <QRect>

class AfxDialogUnits {
public:
    explicit AfxDialogUnits(const QFont& font);
    // Across, a unit is a quarter of the average character width; down, an eighth of its height.
    QRect toPixels(int x, int y, int cx, int cy) const;

private:
    int m_charWidth;
    int m_charHeight;
};
