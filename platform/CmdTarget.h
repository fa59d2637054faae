// Command targets and the message maps that bind window messages and commands to handlers.
//
// Each map entry holds a small thunk that casts the target back to the class that declared the
// map and calls its handler with the arguments the message carries, so no member-pointer casts
// between signatures are needed.
#pragma once

#include "AfxConstants.h"
#include "Object.h"

class CCmdTarget;
class CDC;
class CWnd;
struct CREATESTRUCT;
struct AFX_CMDHANDLERINFO;

// Notification codes of OnCmdMsg: a command to carry out, or a query of a menu item's state.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// The arguments of one message, as its handler receives them.
struct AfxMessage {
    UINT message = 0;
    UINT nID = 0;                            // WM_COMMAND: the command id
    UINT nChar = 0, nRepCnt = 0, nFlags = 0; // WM_CHAR
    UINT nType = 0;                          // WM_SIZE: how it was sized, and the new
    int cx = 0, cy = 0;                      // client size
    CDC* pDC = nullptr;                      // WM_ERASEBKGND
    CWnd* pOtherWnd = nullptr;               // WM_SETFOCUS: the window that lost the focus
    CREATESTRUCT* pCreate = nullptr;         // WM_CREATE
};

using AfxHandlerThunk = LRESULT (*)(CCmdTarget* target, const AfxMessage& msg);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nID;
    AfxHandlerThunk pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
public:
    // Offers a command, or a query of its state, to this target's map and its base maps.
    // Nonzero when a handler was found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The handler entry for a message (and command id) in this target's map chain, or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nID) const;

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
public:                                                                                            \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, nullptr }                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};                 \
    return &map;                                                                                   \
    }

#define ON_WM_CREATE()                                                                             \
    {WM_CREATE, 0, [](CCmdTarget* t, const AfxMessage& m) -> LRESULT {                             \
         return static_cast<ThisClass*>(t)->OnCreate(m.pCreate);                                   \
     }},

#define ON_WM_SETFOCUS()                                                                           \
    {WM_SETFOCUS, 0, [](CCmdTarget* t, const AfxMessage& m) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->OnSetFocus(m.pOtherWnd);                                      \
         return 0;                                                                                 \
     }},

#define ON_WM_SIZE()                                                                               \
    {WM_SIZE, 0, [](CCmdTarget* t, const AfxMessage& m) -> LRESULT {                               \
         static_cast<ThisClass*>(t)->OnSize(m.nType, m.cx, m.cy);                                  \
         return 0;                                                                                 \
     }},

#define ON_WM_PAINT()                                                                              \
    {WM_PAINT, 0, [](CCmdTarget* t, const AfxMessage&) -> LRESULT {                                \
         static_cast<ThisClass*>(t)->OnPaint();                                                    \
         return 0;                                                                                 \
     }},

#define ON_WM_ERASEBKGND()                                                                         \
    {WM_ERASEBKGND, 0, [](CCmdTarget* t, const AfxMessage& m) -> LRESULT {                         \
         return static_cast<ThisClass*>(t)->OnEraseBkgnd(m.pDC);                                   \
     }},

#define ON_WM_CHAR()                                                                               \
    {WM_CHAR, 0, [](CCmdTarget* t, const AfxMessage& m) -> LRESULT {                               \
         static_cast<ThisClass*>(t)->OnChar(m.nChar, m.nRepCnt, m.nFlags);                         \
         return 0;                                                                                 \
     }},

#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, (id), [](CCmdTarget* t, const AfxMessage&) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->memberFxn();                                                  \
         return 0;                                                                                 \
     }},
