// Dialog units from the font's measures, rounded as the dialog manager rounds them.
#include "room/DialogUnits.h"

// The letters' width over 26 is twice the average letter's; half of it is taken, rounding up.
AfxDialogUnits::AfxDialogUnits(int lettersWidth, int fontHeight)
    : m_charWidth((lettersWidth / 26 + 1) / 2), m_charHeight(fontHeight) {}

int AfxDialogUnits::across(int units) const {
    return units * m_charWidth / 4;
}

int AfxDialogUnits::down(int units) const {
    return units * m_charHeight / 8;
}
