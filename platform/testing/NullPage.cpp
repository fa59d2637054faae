// The null page: the browser's page and its input stood in for on the desktop, so that the
// browser's room runs in the tests as it is, without a browser. It answers every call of
// web/PageCalls.h: windows are only their numbers, a child's canvas keeps what was presented to
// it, text is set in box glyphs of fixed advances, and nothing ever arrives to wait for.
#include "NullPage.h"

#include "room/EventQueue.h"
#include "web/Input.h"
#include "web/PageCalls.h"
#include "web/WebWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

// A window's element: a child's canvas holds the pixels presented to it, at the client size it
// was placed at; other elements hold nothing.
struct Element {
    bool canvas = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> shown;
};

std::map<int, Element>& elements() {
    static std::map<int, Element> byId;
    return byId;
}

int& focusedId() {
    static int id = 0;
    return id;
}

void make(int id, bool canvas) {
    elements()[id] = Element{canvas, 0, 0, {}};
}

// The box glyphs. A character whose UTF-8 sequence starts with an ASCII byte is half as wide as
// the pixel size, any other as wide as it; the ascent is seven eighths of the size, rounded, as
// the Song faces have it. A glyph other than a space or a control character inks the whole pixels
// whose centres lie at least a pixel inside its advance, from the row below the line's top to the
// baseline, so that neighbouring glyphs never touch and the line's top row stays clear.
int advanceOf(unsigned char lead, int pixelSize) {
    return lead < 0x80 ? pixelSize / 2 : pixelSize;
}

bool inks(unsigned char lead) {
    return lead > ' ';
}

bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

int ascentOf(int pixelSize) {
    return (pixelSize * 7 + 4) / 8;
}

} // namespace

std::vector<COLORREF> AfxNullPageShown(int windowId, int* pWidth, int* pHeight) {
    const auto found = elements().find(windowId);
    const Element none;
    const Element& element = found != elements().end() ? found->second : none;
    *pWidth = element.width;
    *pHeight = element.height;
    std::vector<COLORREF> pixels;
    pixels.reserve(element.shown.size());
    for (const std::uint32_t pixel : element.shown) {
        pixels.push_back(pixel & 0x00FFFFFFu);
    }
    return pixels;
}

// No input comes from the null page: the tests post what the page's callbacks would.
void AfxListenToChild(const AfxWebWindow&) {}
void AfxListenToFrame(const AfxWebWindow&) {}

extern "C" {

void zk_name_elements(const char*) {}

void zk_make_frame(int id, const char*, int, int, int) {
    make(id, false);
}

void zk_add_menu(int, const char*) {}
void zk_add_menu_item(int, const char*, unsigned) {}

void zk_make_child(int id, int, int, int, int, int, int) {
    make(id, true);
}

void zk_make_dialog(int id, int, const char*, int, int, unsigned, unsigned) {
    make(id, false);
}

void zk_add_dialog_text(int, const char*, int, int, int, int, const char*) {}
void zk_add_dialog_icon(int, int, int, int) {}
void zk_add_dialog_button(int, const char*, int, int, int, int, unsigned, int) {}
void zk_show(int, int) {}
void zk_enable(int, int) {}

// As the page does, a canvas that takes the focus has its window told, by the callback the room
// listens to it with.
void zk_focus(int id) {
    const auto found = elements().find(id);
    if (found == elements().end() || focusedId() == id) {
        return;
    }
    focusedId() = id;
    if (found->second.canvas) {
        AfxPostFocus(AfxWebWindow::ofId(id));
    }
}

int zk_focused() {
    return focusedId();
}

void zk_set_title(int, const char*) {}
void zk_set_accessible_name(int, const char*) {}
void zk_announce(int, const char*) {}

// A canvas placed anew is cleared to the new size, as resizing a canvas element clears it.
void zk_place(int id, int, int, int clientWidth, int clientHeight) {
    const auto found = elements().find(id);
    if (found == elements().end() || !found->second.canvas) {
        return;
    }
    Element& canvas = found->second;
    canvas.width = clientWidth;
    canvas.height = clientHeight;
    canvas.shown.assign(static_cast<std::size_t>(clientWidth) * clientHeight, 0);
}

void zk_remove(int id) {
    elements().erase(id);
    if (focusedId() == id) {
        focusedId() = 0;
    }
}

// Only a surface of the canvas's size is shown, as the page has it.
void zk_present(int id, const std::uint32_t* pixels, int width, int height, int left, int top,
                int right, int bottom) {
    const auto found = elements().find(id);
    if (found == elements().end() || !found->second.canvas || width != found->second.width ||
        height != found->second.height) {
        return;
    }
    std::vector<std::uint32_t>& shown = found->second.shown;
    left = std::max(left, 0);
    right = std::min(right, width);
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        std::copy(pixels + row + left, pixels + row + std::max(left, right),
                  shown.begin() + static_cast<std::ptrdiff_t>(row + left));
    }
}

double zk_text_width(const char* text, int pixelSize) {
    int width = 0;
    for (const char* at = text; *at; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (startsCharacter(byte)) {
            width += advanceOf(byte, pixelSize);
        }
    }
    return width;
}

int zk_font_ascent(int pixelSize) {
    return ascentOf(pixelSize);
}

int zk_font_descent(int pixelSize) {
    return pixelSize - ascentOf(pixelSize);
}

void zk_draw_text(std::uint32_t* pixels, int width, int, int clipLeft, int clipTop, int clipRight,
                  int clipBottom, const char* text, int pixelSize, double x, int baseline,
                  unsigned colour) {
    const std::uint32_t value = 0xFF000000u | colour;
    const int top = std::max(baseline - ascentOf(pixelSize) + 1, clipTop);
    const int bottom = std::min(baseline, clipBottom);
    double pen = x;
    for (const char* at = text; *at; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (!startsCharacter(byte)) {
            continue;
        }
        const int advance = advanceOf(byte, pixelSize);
        if (inks(byte)) {
            const int from = std::max(static_cast<int>(std::ceil(pen + 0.5)), clipLeft);
            const int to = std::min(static_cast<int>(std::ceil(pen + advance - 1.5)), clipRight);
            for (int y = top; y < bottom; ++y) {
                for (int column = from; column < to; ++column) {
                    pixels[static_cast<std::size_t>(y) * width + column] = value;
                }
            }
        }
        pen += advance;
    }
}

// Nothing is ever posted while the loop waits: a test that waits would wait for ever.
void zk_wait_for_event() {
    std::fputs("null page: a loop waits for input, which no page will send\n", stderr);
    std::abort();
}

void zk_wake() {}

// The time passes; there are no display frames to wait for.
void zk_pause(double milliseconds) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}

void zk_program_ended() {}
}
