// The test resources; the bitmap and the icon are written as .bmp and .ico bytes here.
#include "TestResources.h"

#include <array>
#include <cstdint>

namespace {

// Builds a small set of resources in memory: a menu, a dialog, strings, a bitmap and an icon. The
// put functions append little-endian fields, from which makeBmp and makeIco assemble complete file
// images when the program starts. The constant arrays tie each resource to its id, and
// TestResourceTable joins them into the one table that the test application installs.
void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    // Low half first: 0x00563412 is written as 12 34 56 00.
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putInfoHeader(std::vector<unsigned char>& out, int width, int height, int bits,
                   std::uint32_t imageSize) {
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
}

// A 24-bit bottom-up BMP of the test bitmap.
std::vector<unsigned char> makeBmp() {
    // BMP rows are padded to a multiple of 4 bytes. Four pixels take 12 bytes and need no padding;
    // five would take 15 and be padded to 16.
    const int rowBytes = (kBitmapWidth * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<std::uint32_t>(rowBytes * kBitmapHeight);
    std::vector<unsigned char> out{'B', 'M'};
    // The pixels start after a 14-byte file header and a 40-byte info header, so the file is 54 +
    // 36 = 90 bytes long.
    put32(out, 54 + imageSize);
    put32(out, 0);
    put32(out, 54);
    putInfoHeader(out, kBitmapWidth, kBitmapHeight, 24, imageSize);
    // A positive height in the header means that the bottom row is stored first.
    for (int y = kBitmapHeight - 1; y >= 0; --y) {
        int written = 0;
        for (int x = 0; x < kBitmapWidth; ++x, written += 3) {
            const COLORREF c = TestBitmapColour(x, y);
            out.push_back(static_cast<unsigned char>(GetBValue(c)));
            out.push_back(static_cast<unsigned char>(GetGValue(c)));
            out.push_back(static_cast<unsigned char>(GetRValue(c)));
        }
        for (; written < rowBytes; ++written) {
            out.push_back(0);
        }
    }
    return out;
}

// A one-image .ico: 16 × 16, 32 bits, opaque magenta.
std::vector<unsigned char> makeIco() {
    constexpr int size = 16;
    // Header, colour pixels and a one-bit mask whose 16 rows take 4 bytes each: 40 + 1024 + 64 =
    // 1128.
    constexpr std::uint32_t imageBytes = 40 + size * size * 4 + size * 4;
    std::vector<unsigned char> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    out.push_back(size);
    out.push_back(size);
    out.push_back(0);
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, imageBytes);
    put32(out, 6 + 16);
    // An icon's header counts the colour image and the mask together, hence the doubled height.
    putInfoHeader(out, size, size * 2, 32, 0);
    for (int i = 0; i < size * size; ++i) {
        put32(out, 0xFFFF00FF);
    }
    for (int i = 0; i < size * 4; ++i) {
        out.push_back(0);
    }
    return out;
}

const std::vector<unsigned char> bmpBytes = makeBmp();
const std::vector<unsigned char> icoBytes = makeIco();

// The order carries the structure: a popup's entries follow it directly, and MF_END marks the last
// entry of each level.
const AfxMenuEntry menuEntries[] = {
    {MF_POPUP, 0, "游戏(&G)"},
    {MF_END, ID_APP_EXIT, "退出(&X)"},
    {MF_POPUP | MF_END, 0, "帮助(&H)"},
    {MF_END, ID_APP_ABOUT, "关于 Zenkaro(&A)..."},
};

const AfxDialogItem dialogItems[] = {
    {AfxControlClass::Static, IDC_STATIC, WS_CHILD | WS_VISIBLE | SS_ICON, 11, 17, 20, 20, "",
     kFrameId},
    {AfxControlClass::Static, IDC_STATIC, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, 40, 10,
     119, 8, "Vandrel & Zenkaro", 0},
    {AfxControlClass::Static, IDC_STATIC, WS_CHILD | WS_VISIBLE | WS_GROUP, 40, 22, 119, 8,
     "A && B", 0},
    {AfxControlClass::Button, IDOK,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 178, 7, 50, 14, "确定", 0},
};

const AfxStringResource strings[] = {
    {kFrameId, kFrameTitle},
    {AFX_IDS_APP_TITLE, "Test App - Zenkaro"},
};

const AfxMenuResource menus[] = {{kFrameId, menuEntries}};

const AfxDialogResource dialogs[] = {
    {kDialogId, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 235, 55,
     "关于 Zenkaro", 9, "宋体", dialogItems},
};

const AfxBinaryResource bitmaps[] = {{kBitmapId, bmpBytes}};
const AfxBinaryResource icons[] = {{kFrameId, icoBytes}};

} // namespace

COLORREF TestBitmapColour(int x, int y) {
    // Over the 4 × 3 bitmap each channel stays within a byte: pixel (3, 2) is (130, 140, 110).
    return RGB(40 * x + 10, 60 * y + 20, 200 - 30 * x);
}

const AfxResourceTable& TestResourceTable() {
    static const AfxResourceTable table{menus, dialogs, strings, bitmaps, icons};
    return table;
}
