// The view that performs the trick: it owns the trick's state, paints its screens and takes its
// keys.
//
// The window side (creation, window class, message map and the keyboard) is in TrickView.cpp, the
// drawing primitives in TrickViewPrimitives.cpp and the screens in TrickViewPainters.cpp.
#pragma once

#include "Framework.h"
#include "TrickState.h"

#include <vector>

class CTrickView : public CWnd {
public:
    CTrickView();
    ~CTrickView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    TrickState& GetTrick() { return m_trick; }
    const TrickState& GetTrick() const { return m_trick; }

    // The rectangle of a board cell, 0 to 8 row by row.
    static RECT CellRect(int nCell);

    // A carriage card with its name, drawn on a context of the card's own so that nothing the
    // caller has selected into pDC shows; it is on the screen when this returns.
    void DrawCard(CDC* pDC, RECT* pRect, CString strName);

    // Takes the card of a cell off pixel by pixel on pDC, then clears the whole cell.
    void DissolveCell(CDC* pDC, int nCell);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    void PaintTitle(CDC* pDC);
    void PaintMoveRules(CDC* pDC);
    void PaintChoice(CDC* pDC);
    void PaintReveal(CDC* pDC);
    void PaintBoard(CDC* pDC);
    void PaintStepTexts(CDC* pDC);
    void PaintGameOver(CDC* pDC);

    // Tells assistive technology what the screen says, once for each screen shown.
    void AnnounceScreen();

    DECLARE_MESSAGE_MAP()

private:
    TrickState m_trick;
    // The texts written by the paint in progress, in the order they were drawn; on the title
    // screen, the words of its picture.
    std::vector<CString> m_astrScreenTexts;
    int m_nAnnouncedScreen = -1;
};
