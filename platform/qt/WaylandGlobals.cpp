// Reading the Wayland compositor's registry over a short connection of the room's own.
#include "qt/WaylandGlobals.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct DisplayCloser {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};
struct RegistryDestroyer {
    void operator()(wl_registry* registry) const { wl_registry_destroy(registry); }
};

void globalAnnounced(void* data, wl_registry*, std::uint32_t, const char* interface,
                     std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kListener{globalAnnounced, globalRemoved};

bool askCompositor() {
    // Qt's own connection has taken any socket handed over in WAYLAND_SOCKET, which libwayland
    // then forgets; this one finds the compositor by WAYLAND_DISPLAY, as Qt does otherwise.
    const std::unique_ptr<wl_display, DisplayCloser> display(wl_display_connect(nullptr));
    if (!display) {
        return false;
    }
    const std::unique_ptr<wl_registry, RegistryDestroyer> registry(
        wl_display_get_registry(display.get()));
    bool offered = false;
    wl_registry_add_listener(registry.get(), &kListener, &offered);
    // The registry announces every global before it answers the round trip.
    return wl_display_roundtrip(display.get()) >= 0 && offered;
}

} // namespace

bool AfxOnWayland() {
    return qApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool AfxCompositorDrawsTitleBars() {
    if (!AfxOnWayland()) {
        return false;
    }
    // The compositor's globals do not change their kind within a run.
    static const bool drawn = askCompositor();
    return drawn;
}
