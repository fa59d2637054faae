// The layer's state of one window: its widget, styles, pixel surface and invalid region.
#pragma once

#include "Wnd.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <vector>

enum class AfxWindowKind { None, Child, Frame, Dialog };

struct AfxWindowImpl {
    AfxWindowKind kind = AfxWindowKind::None;
    QPointer<QWidget> widget;
    CWnd* parent = nullptr; // the parent of a child, the owner of a dialog
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    QString text;

    // Child windows keep their client pixels here; drawing writes into it and the widget shows it.
    QImage surface;
    QRect drawn;     // surface pixels changed since they were last shown
    QRegion invalid; // client area waiting for a repaint
    bool eraseWanted = false;
    int openPaints = 0; // paint contexts open on the window now
    int menuHeight = 0; // frames: the menu bar above the client area

    bool modalEnded = false; // dialogs: set by EndDialog
    int modalResult = -1;

    // Width of the border and sunken edge drawn around a child's client area, on each side.
    int nonClientWidth() const;
    QPoint clientOrigin() const; // in widget coordinates
    QSize clientSize() const;
    bool hasSurface() const { return kind == AfxWindowKind::Child; }
};

// Windows that exist on the screen side, in the order they were created.
std::vector<CWnd*>& AfxLiveWindows();
// Puts a new widget behind a window and lists the window as live.
void AfxAttachWidget(CWnd* wnd, AfxWindowKind kind, QWidget* widget);
// Takes a window off the live list and deletes its widget; messages waiting for it are dropped.
void AfxDetachWidget(CWnd* wnd);
// The live window whose widget this is, or nullptr.
CWnd* AfxWindowOfWidget(const QWidget* widget);
// Places a child window in its parent's client coordinates; a new size gives a new surface and
// a whole invalidation with erasing, as a redrawn window class has it.
void AfxPlaceChild(CWnd* child, const QRect& rectInParentClient);
// Marks surface pixels as drawn, to be shown at the next present.
void AfxNoteDrawn(AfxWindowImpl& impl, const QRect& rect);
// Pushes the drawn pixels of one window, or of every window, to the screen at once.
void AfxPresent(AfxWindowImpl& impl);
void AfxPresentAll();
// Sends WM_CREATE; when the handler refuses (-1) the window is destroyed and false returned.
bool AfxSendCreate(CWnd* wnd, CREATESTRUCT& cs);
// Invalidates a window and every child below it (those with a surface), all of it.
void AfxInvalidateTree(CWnd* wnd, bool erase);
