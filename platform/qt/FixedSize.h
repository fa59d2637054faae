// Keeps a top-level window at one size, and lets it take a size the compositor imposes on Wayland.
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

class AfxFixedSize : public QObject {
public:
    // Gives the window its size for good. On X11 its least and greatest sizes are that size. On
    // Wayland a compositor may maximise any window, which must then have the maximised size to
    // the pixel, and a window whose sizes Qt bounds cannot: there the window takes that size,
    // asks once to be normal again, and comes back to its own size when it is. Offered another
    // size in a normal state (tiled), it takes on those bounds after all, which ends the offers.
    static void keep(QWidget* window, const QSize& size);
    // True while the compositor holds the window maximised or full screen on Wayland, when the
    // window's size is not its own to give.
    static bool isImposed(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfxFixedSize(QWidget* window, const QSize& size);

    QWidget* m_window;
    QSize m_size;
    // Asked to leave the maximised state, and not yet back at the window's size: a compositor
    // that maximises the window again is then left to have its way.
    bool m_askedNormal = false;
    // Told the compositor that the window's least and greatest sizes are its size, after a
    // normal state came with another size.
    bool m_bounded = false;
};
