// Keys, taps and focus from the page's events, by Emscripten's HTML5 callbacks. A callback only
// posts to the queue and returns: the message loop alone may wait.
#include "web/Input.h"

#include "AfxConstants.h"
#include "room/EventQueue.h"
#include "web/PageCalls.h"
#include "web/WebWindow.h"

#include <emscripten/em_macros.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A touch that moves further than this is a drag, not a tap.
constexpr long kTapSlop = 12;
constexpr int kMaxTouches = 32;

// The live window that the page's callback was registered for, or nullptr once it has gone.
AfxWebWindow* windowOf(void* userData) {
    return AfxWebWindow::ofId(static_cast<int>(reinterpret_cast<std::intptr_t>(userData)));
}

void postChar(AfxWebWindow* window, char32_t codePoint, bool repeat) {
    if (window) {
        AfxPostChar(window, static_cast<UINT>(codePoint), 1, repeat);
    }
}

// The one code point of a key's text, or 0 when the key types no single character ("Enter",
// "ArrowLeft", a dead key).
char32_t singleCodePoint(const char* utf8) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    int length = 0;
    char32_t code = 0;
    if (s[0] < 0x80) {
        length = 1, code = s[0];
    } else if ((s[0] & 0xE0) == 0xC0) {
        length = 2, code = s[0] & 0x1F;
    } else if ((s[0] & 0xF0) == 0xE0) {
        length = 3, code = s[0] & 0x0F;
    } else if ((s[0] & 0xF8) == 0xF0) {
        length = 4, code = s[0] & 0x07;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (s[i] & 0x3F);
    }
    return s[length] == 0 && code >= 0x20 ? code : 0;
}

// A key that types a character becomes WM_CHAR and goes no further, so the space bar never
// scrolls the page. Keys with Alt, Ctrl or Meta are left to the menus and the browser.
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
    if (event->altKey || event->ctrlKey || event->metaKey) {
        return EM_FALSE;
    }
    const char32_t code = singleCodePoint(event->key);
    if (code == 0) {
        return EM_FALSE;
    }
    postChar(windowOf(userData), code, event->repeat);
    return EM_TRUE;
}

// Where each touch began, by its slot in the event; a phone has no keyboard, so a tap on the view
// stands for one press of the space bar.
struct TouchStart {
    long identifier = -1;
    long x = 0, y = 0;
};

TouchStart* touchStarts() {
    static TouchStart starts[kMaxTouches];
    return starts;
}

EM_BOOL onTouchStart(int, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches && i < kMaxTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) {
            continue;
        }
        for (int slot = 0; slot < kMaxTouches; ++slot) {
            TouchStart& start = touchStarts()[slot];
            if (start.identifier < 0) {
                start = TouchStart{t.identifier, t.clientX, t.clientY};
                break;
            }
        }
    }
    // No mouse events are made up from the touch, and a double tap does not zoom.
    return EM_TRUE;
}

EM_BOOL onTouchEnd(int eventType, const EmscriptenTouchEvent* event, void* userData) {
    for (int i = 0; i < event->numTouches && i < kMaxTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) {
            continue;
        }
        for (int slot = 0; slot < kMaxTouches; ++slot) {
            TouchStart& start = touchStarts()[slot];
            if (start.identifier != t.identifier) {
                continue;
            }
            const bool still = std::labs(t.clientX - start.x) <= kTapSlop &&
                               std::labs(t.clientY - start.y) <= kTapSlop;
            start = TouchStart{};
            if (eventType == EMSCRIPTEN_EVENT_TOUCHEND && still) {
                postChar(windowOf(userData), U' ', false);
            }
        }
    }
    return EM_TRUE;
}

EM_BOOL onFocus(int, const EmscriptenFocusEvent*, void* userData) {
    if (AfxWebWindow* window = windowOf(userData)) {
        AfxPostFocus(window);
    }
    return EM_FALSE;
}

// The page coming back to the foreground activates the frame, which hands the focus on.
EM_BOOL onPageFocus(int, const EmscriptenFocusEvent*, void* userData) {
    if (AfxWebWindow* frame = windowOf(userData)) {
        frame->activate();
    }
    return EM_FALSE;
}

void* idOf(const AfxWebWindow& window) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(window.id()));
}

} // namespace

void AfxListenToChild(const AfxWebWindow& window) {
    const std::string target = window.selector();
    emscripten_set_keydown_callback(target.c_str(), idOf(window), EM_FALSE, onKeyDown);
    emscripten_set_touchstart_callback(target.c_str(), idOf(window), EM_FALSE, onTouchStart);
    emscripten_set_touchend_callback(target.c_str(), idOf(window), EM_FALSE, onTouchEnd);
    emscripten_set_touchcancel_callback(target.c_str(), idOf(window), EM_FALSE, onTouchEnd);
    emscripten_set_focus_callback(target.c_str(), idOf(window), EM_FALSE, onFocus);
}

void AfxListenToFrame(const AfxWebWindow& window) {
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, idOf(window), EM_FALSE,
                                  onPageFocus);
}

// The page's menus, dialog buttons and close boxes post their commands and requests here.
extern "C" {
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
