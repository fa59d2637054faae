// Drawing objects: fonts, pens, brushes and bitmaps, made and deleted by the routine that uses
// them.
#pragma once

#include "AfxConstants.h"

#include <memory>

// The room's own font and bitmap (room/DrawingObject.h).
struct AfxRoomFont;
struct AfxRoomBitmap;

// The layer's own description of one drawing object, which a context copies when it is selected.
struct AfxGdiImpl {
    enum class Kind { None, Font, Pen, Brush, Bitmap };
    Kind kind = Kind::None;
    std::shared_ptr<const AfxRoomFont> font;
    int penWidth = 1;
    COLORREF color = 0;
    std::shared_ptr<const AfxRoomBitmap> bitmap;
};

class CGdiObject {
public:
    CGdiObject();
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Releases the object; a context it is still selected into keeps its own copy.
    BOOL DeleteObject();
    bool IsCreated() const;
    // The object's description; for the layer and its test hooks.
    AfxGdiImpl* GetImpl() const { return m_pImpl.get(); }

protected:
    std::unique_ptr<AfxGdiImpl> m_pImpl;
};

class CFont : public CGdiObject {
public:
    // A font of nPointSize tenths of a point in the named face, converted at the screen's
    // resolution. A face without Simplified Chinese glyphs falls back to one that has them.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, class CDC* pDC = nullptr);
};

// Every pen is solid, the one style the program draws with; the style is not kept.
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);
    BOOL CreateSolidBrush(COLORREF crColor);
};

class CBitmap : public CGdiObject {
public:
    // Loads a bitmap resource of the application by id. Nonzero on success.
    BOOL LoadBitmap(UINT nIDResource);
};
