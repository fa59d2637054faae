// Key presses to typed characters: the press's text, one message per character, its repeat count
// kept.
#include "qt/KeyInput.h"

#include "room/EventQueue.h"

#include <QKeyEvent>

#include <algorithm>

bool AfxQueueTypedText(AfxPlatformWindow* target, const QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) {
        return false;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    for (const char32_t codePoint : text.toUcs4()) {
        AfxPostChar(target, codePoint, static_cast<UINT>(std::max(1, event->count())),
                    event->isAutoRepeat());
    }
    return true;
}
