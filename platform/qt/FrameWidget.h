// The top-level widget of a frame window: its menu bar, close requests, activation, resizing and
// exposure.
#pragma once

#include "room/Window.h"

#include <vector>

#include <QWidget>

class AfxQtWindow;
class QMenuBar;

class AfxFrameWidget : public QWidget {
public:
    AfxFrameWidget(AfxQtWindow* window, Qt::WindowFlags flags);

    // Builds the menu bar at a height from the top, below a caption the room draws; its commands
    // are queued to the frame.
    void buildMenuBar(const std::vector<AfxMenuNode>& menu, int top, int height);
    // Starts watching the native window for exposure, which invalidates the whole frame.
    void watchExposure();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Activated while disabled by a modal dialog, the frame activates that dialog instead.
    void bringBackModalDialog();

    AfxQtWindow* m_window;
    QMenuBar* m_menuBar = nullptr;
};
