// The widget of a modal dialog, built from its controls.
#pragma once

#include "room/Window.h"

#include <QDialog>

class AfxQtWindow;

class AfxDialogWidget : public QDialog {
public:
    // Builds the dialog and its controls, centred over the owner or offset from its corner.
    AfxDialogWidget(AfxQtWindow* window, const AfxDialogWindowParams& params, QWidget* owner);

    // Enter and Escape, and the close button, become commands that the dialog's map handles.
    void accept() override;
    void reject() override;

private:
    void postCommand(UINT id);
    AfxQtWindow* m_window;
    UINT m_enterCommand;
    UINT m_cancelCommand;
};
