// The forms in which the program's resources are given to the window layer: typed tables for
// menus, dialog templates and strings, and the bytes of bitmap (.bmp) and icon (.ico) files.
#pragma once

#include "AfxTypes.h"

#include <span>

// One entry of a menu template, in template order: a popup (MF_POPUP) is followed by its
// items; MF_END marks the last item of a popup and the last popup of the bar.
struct AfxMenuEntry {
    WORD flags = 0;
    UINT id = 0; // command id of an item; 0 for a popup
    const char* text = "";
};

struct AfxMenuResource {
    UINT id = 0;
    std::span<const AfxMenuEntry> entries;
};

// Predefined control classes of a dialog template, by their atoms.
enum class AfxControlClass : WORD { Button = 0x0080, Static = 0x0082 };

struct AfxDialogItem {
    AfxControlClass controlClass = AfxControlClass::Static;
    WORD id = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    const char* text = "";              // caption, or "" when iconId names the content
    UINT iconId = 0;                    // icon group shown by an SS_ICON static; 0 for none
};

struct AfxDialogResource {
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    const char* caption = "";
    WORD pointSize = 0; // the template's font, with DS_SETFONT
    const char* faceName = "";
    std::span<const AfxDialogItem> items;
};

struct AfxStringResource {
    UINT id = 0;
    const char* text = "";
};

// The bytes of a whole file: a .bmp for a bitmap, a .ico for an icon group.
struct AfxBinaryResource {
    UINT id = 0;
    std::span<const unsigned char> bytes;
};

// The resource of this id in one of a table's lists, or nullptr.
template <typename Resource>
const Resource* AfxFindResource(std::span<const Resource> resources, UINT id) {
    for (const Resource& r : resources) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

struct AfxResourceTable {
    std::span<const AfxMenuResource> menus;
    std::span<const AfxDialogResource> dialogs;
    std::span<const AfxStringResource> strings;
    std::span<const AfxBinaryResource> bitmaps;
    std::span<const AfxBinaryResource> icons;
};
