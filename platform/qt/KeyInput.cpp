// Key presses to WM_CHAR: the press's text, one message per character, its repeat count kept.
#include "qt/KeyInput.h"

#include "AfxConstants.h"
#include "qt/EventQueue.h"

#include <QKeyEvent>

#include <algorithm>

namespace {
// The key-flags bit that says the key was already down: set for autorepeated presses.
constexpr UINT kPreviousKeyState = 0x4000;
} // namespace

bool AfxQueueTypedText(AfxPlatformWindow* target, const QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) {
        return false;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    for (const char32_t codePoint : text.toUcs4()) {
        AfxWindowEvent typed;
        typed.message = WM_CHAR;
        typed.nChar = codePoint;
        typed.nRepCnt = static_cast<UINT>(std::max(1, event->count()));
        typed.nFlags = event->isAutoRepeat() ? kPreviousKeyState : 0;
        AfxPostWindowEvent(target, typed);
    }
    return true;
}
