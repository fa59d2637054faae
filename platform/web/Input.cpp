// Keys, taps and focus from the page's listeners (page/Input.js), posted to the queue. A post
// only queues and returns: the message loop alone may wait.
#include "web/Input.h"

#include "room/EventQueue.h"
#include "web/WebWindow.h"

#include <emscripten/em_macros.h>

extern "C" {
// Listens to the child's canvas for typed characters, taps and focus.
void zk_listen_to_child(int windowId);
// Listens to the page for its return to the foreground.
void zk_listen_to_frame(int windowId);
}

void AfxListenToChild(const AfxWebWindow& window) {
    zk_listen_to_child(window.id());
}

void AfxListenToFrame(const AfxWebWindow& window) {
    zk_listen_to_frame(window.id());
}

// The page's listeners, menus, dialog buttons and close boxes post here, to windows by their
// number; a window that has gone since is passed by.
extern "C" {
EMSCRIPTEN_KEEPALIVE void zk_post_char(int windowId, unsigned codePoint, int repeat) {
    if (AfxWebWindow* window = AfxWebWindow::ofId(windowId)) {
        AfxPostChar(window, codePoint, 1, repeat != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void zk_post_focus(int windowId) {
    if (AfxWebWindow* window = AfxWebWindow::ofId(windowId)) {
        AfxPostFocus(window);
    }
}

EMSCRIPTEN_KEEPALIVE void zk_activate(int windowId) {
    if (AfxWebWindow* window = AfxWebWindow::ofId(windowId)) {
        window->activate();
    }
}

EMSCRIPTEN_KEEPALIVE void zk_post_command(int windowId, unsigned command) {
    if (AfxWebWindow* window = AfxWebWindow::ofId(windowId)) {
        AfxPostCommand(window, command);
    }
}

EMSCRIPTEN_KEEPALIVE void zk_post_close(int windowId) {
    if (AfxWebWindow* window = AfxWebWindow::ofId(windowId)) {
        AfxPostClose(window);
    }
}
}
