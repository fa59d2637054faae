// What the page tells a window: keys typed on its canvas, taps on it, and its focus, posted to the
// event queue as the window's messages.
#pragma once

class AfxWebWindow;

// Listens to the window's element for typed characters, taps and focus.
void AfxListenToChild(const AfxWebWindow& window);
// Listens to the page for its return to the foreground, which activates the frame.
void AfxListenToFrame(const AfxWebWindow& window);
