// What a top-level window tells the window manager it can do: move, close, minimise, maximise,
// resize.
#pragma once

class QWidget;

struct AfxWindowFunctions {
    bool caption = false;
    bool closeBox = false;
    bool minimiseBox = false;
    bool maximiseBox = false;
    bool resizable = false;
};

// Tells the window manager what the top-level widget can do, in place of what Qt tells it. Qt
// grants every X11 window the resize function and a resize handle in _MOTIF_WM_HINTS, even one
// whose least and greatest sizes are the same; a window manager that reads them then offers to
// resize a window that cannot be. Call it once the widget has its native window; on window
// systems other than X11 it does nothing.
void AfxTellWindowFunctions(QWidget* widget, const AfxWindowFunctions& functions);
