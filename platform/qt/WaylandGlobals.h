// Whether the application runs on a Wayland compositor, and what that compositor offers, read
// from its registry.
#pragma once

// True when the application's window system is Wayland.
bool AfxOnWayland();

// True when the compositor the application is connected to offers zxdg_decoration_manager_v1,
// by which it draws the windows' title bars itself (KDE's KWin does; GNOME's mutter and weston
// do not). Qt binds it for every toplevel and, asking for no mode, gets the compositor's choice,
// which such a compositor makes a title bar of its own. Asked of the compositor once, over a
// connection of its own, since Qt shares none of its registry; false on any other window system,
// or when the compositor cannot be reached.
bool AfxCompositorDrawsTitleBars();
