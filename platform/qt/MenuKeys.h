// Keeps an Alt press typed before a menu opened from reaching that menu and closing it.
#pragma once

#include <QObject>

class QWidget;

// With assistive technology on, Qt 6.4 holds every key press until the accessibility registry has
// answered and then delivers a copy to the window it was typed in, but it acts on a menu's
// Alt+letter shortcut as the letter arrives. When the registry is slow to answer, the Alt press of
// Alt+H comes after the Help menu has opened, is passed on to the open menu, and a menu closes on
// an Alt press. The guard counts the Alt presses typed in a frame and not yet delivered to it;
// those outstanding when one of its menus opens are dropped as they arrive. An Alt press typed
// while the menu is open goes to the menu's own window and still closes it.
class AfxMenuKeyGuard : public QObject {
public:
    // Guards the menus of a frame whose menu bar is built; the frame owns the guard.
    static void guard(QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AfxMenuKeyGuard(QWidget* frame);

    int m_typed = 0; // Alt presses typed in the frame and not yet delivered to it
    int m_stale = 0; // of those, the ones typed before the open menu opened
};
