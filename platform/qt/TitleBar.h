// The caption the program draws inside its own top-level windows where the window system leaves
// decorations to the program (a Wayland compositor that draws no title bars): icon, caption and
// close box, dragged to move the window.
#pragma once

#include <QWidget>

class AfxTitleBar : public QWidget {
public:
    // A bar across the top of the window, with a close box when the window has one.
    AfxTitleBar(QWidget* window, bool closeBox);

    // True where the room draws the captions of its top-level windows itself: on Wayland, unless
    // the compositor draws title bars of its own.
    static bool drawsCaptions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Where the close box is drawn and answers the pointer; empty without one.
    QRect closeBoxRect() const;

    bool m_closeBox;
    // A press on the caption, away from the close box, that a drag turns into a move.
    QPoint m_dragFrom;
    bool m_dragArmed = false;
    bool m_closePressed = false;
    bool m_closeHovered = false;
};
