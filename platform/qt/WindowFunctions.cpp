// Writes _MOTIF_WM_HINTS for a top-level X11 window from what the window has, not from Qt's
// defaults.
#include "qt/WindowFunctions.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The Motif window manager hints, as window managers read them: which fields count, then the
// functions the manager may offer and the decorations it may draw.
enum : std::uint32_t {
    kHintsFunctions = 1u << 0,
    kHintsDecorations = 1u << 1,
    kFunctionResize = 1u << 1,
    kFunctionMove = 1u << 2,
    kFunctionMinimise = 1u << 3,
    kFunctionMaximise = 1u << 4,
    kFunctionClose = 1u << 5,
    kDecorationBorder = 1u << 1,
    kDecorationResizeHandle = 1u << 2,
    kDecorationTitle = 1u << 3,
    kDecorationMenu = 1u << 4,
    kDecorationMinimise = 1u << 5,
    kDecorationMaximise = 1u << 6,
};

struct MotifHints {
    std::uint32_t flags = kHintsFunctions | kHintsDecorations;
    std::uint32_t functions = kFunctionMove;
    std::uint32_t decorations = kDecorationBorder;
    std::uint32_t inputMode = 0;
    std::uint32_t status = 0;
};

// What each thing a window can have adds to the hints.
struct Grant {
    bool AfxWindowFunctions::*has;
    std::uint32_t function;
    std::uint32_t decoration;
};

constexpr Grant kGrants[] = {
    {&AfxWindowFunctions::caption, 0, kDecorationTitle},
    {&AfxWindowFunctions::closeBox, kFunctionClose, kDecorationMenu},
    {&AfxWindowFunctions::minimiseBox, kFunctionMinimise, kDecorationMinimise},
    {&AfxWindowFunctions::maximiseBox, kFunctionMaximise, kDecorationMaximise},
    {&AfxWindowFunctions::resizable, kFunctionResize, kDecorationResizeHandle},
};

MotifHints hintsFor(const AfxWindowFunctions& functions) {
    MotifHints hints;
    for (const Grant& grant : kGrants) {
        if (functions.*grant.has) {
            hints.functions |= grant.function;
            hints.decorations |= grant.decoration;
        }
    }
    return hints;
}

} // namespace

void AfxTellWindowFunctions(QWidget* widget, const AfxWindowFunctions& functions) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom) {
        return;
    }
    const MotifHints hints = hintsFor(functions);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(widget->winId()), atom->atom, atom->atom, 32,
                        sizeof hints / sizeof(std::uint32_t), &hints);
    std::free(atom);
    xcb_flush(connection);
}
