// Turns the window system's key presses into the character messages a window receives.
#pragma once

class AfxPlatformWindow;
class QKeyEvent;

// Queues one typed character per character the press produced; false (nothing queued) for keys that
// produce no character and for Alt combinations, which belong to the menu bar.
bool AfxQueueTypedText(AfxPlatformWindow* target, const QKeyEvent* event);
