// The page's side of the room, written in JavaScript (the libraries in page/): what the C++ side
// asks of the document. Windows are known on both sides by their number; texts are UTF-8.
#pragma once

#include <cstdint>

extern "C" {
// Tells the page the prefix of its windows' element ids, each the prefix and the window's number;
// called once, before the first window is made.
void zk_name_elements(const char* prefix);

// Makes the elements of a frame (caption, icon, menu bar, client area), of a child canvas inside
// its parent's client area, and of a modal dialog over its owner. All stay hidden until shown.
// In a dialog Enter posts the command of the button with the focus, or else of the default
// button, or else enterCommand; Escape and the close box post cancelCommand. A dialog's text is
// aligned by the CSS text-align keyword given with it.
void zk_make_frame(int id, const char* title, int clientWidth, int clientHeight, int menuHeight);
void zk_add_menu(int frame, const char* text);
void zk_add_menu_item(int frame, const char* text, unsigned command);
void zk_make_child(int id, int parent, int x, int y, int width, int height, int edge);
void zk_make_dialog(int id, int owner, const char* caption, int width, int height,
                    unsigned enterCommand, unsigned cancelCommand);
void zk_add_dialog_text(int dialog, const char* text, int x, int y, int width, int height,
                        const char* align);
void zk_add_dialog_icon(int dialog, int x, int y, int size);
void zk_add_dialog_button(int dialog, const char* text, int x, int y, int width, int height,
                          unsigned command, int isDefault);

void zk_show(int id, int visible);
void zk_enable(int id, int enabled);
void zk_focus(int id);
// The window whose element has the keyboard focus; 0 for none.
int zk_focused();
void zk_set_title(int id, const char* text);
void zk_set_accessible_name(int id, const char* text);
void zk_announce(int id, const char* text);
// Moves a child's canvas, its edges included, to (x, y) in its parent's client area, with a client
// area of width × height.
void zk_place(int id, int x, int y, int clientWidth, int clientHeight);
void zk_remove(int id);

// Copies the rectangle of a window's surface (32-bit pixels, width × height) to its canvas.
void zk_present(int id, const std::uint32_t* pixels, int width, int height, int left, int top,
                int right, int bottom);

// The width of a line of text in a font of the pixel size, and the font's ascent and descent.
double zk_text_width(const char* text, int pixelSize);
int zk_font_ascent(int pixelSize);
int zk_font_descent(int pixelSize);
// Draws a line of text with its baseline's left end at (x, baseline), in the colour (0x00BBGGRR),
// writing only whole pixels inside the clip rectangle into the surface.
void zk_draw_text(std::uint32_t* pixels, int width, int height, int clipLeft, int clipTop,
                  int clipRight, int clipBottom, const char* text, int pixelSize, double x,
                  int baseline, unsigned colour);

// Waits, letting the page deliver input, until something has been posted; and pauses for at
// least the time (in milliseconds, to a fraction of one) and until a display frame has shown what
// was presented.
void zk_wait_for_event();
// Ends the wait for an event, if the loop is waiting.
void zk_wake();
void zk_pause(double milliseconds);

// The program has ended: the page says so.
void zk_program_ended();
}
