// Dialog units in pixels, reckoned from the dialog font's measures as the dialog manager does;
// each room measures the font its own way.
#pragma once

// The letters whose average width makes the unit across.
inline constexpr const char* kAfxDialogUnitLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

class AfxDialogUnits {
public:
    // From the width of kAfxDialogUnitLetters in the font and the font's height, in pixels.
    AfxDialogUnits(int lettersWidth, int fontHeight);

    // Across, a unit is a quarter of the average letter's width; down, an eighth of the height.
    int across(int units) const;
    int down(int units) const;

private:
    int m_charWidth;
    int m_charHeight;
};
