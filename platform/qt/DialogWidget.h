// The widget of a modal dialog, built from a dialog template.
#pragma once

#include "Resources.h"

#include <QDialog>

class AfxQtWindow;

class AfxDialogWidget : public QDialog {
public:
    // Builds the dialog and its controls; a template at (0, 0) is centred over the owner.
    AfxDialogWidget(AfxQtWindow* window, const AfxDialogResource& dialogTemplate,
                    std::span<const AfxBinaryResource> icons, QWidget* owner);

    // Enter and Escape, and the close button, become commands that the dialog's map handles.
    void accept() override;
    void reject() override;

private:
    void postCommand(int id);
    AfxQtWindow* m_window;
};
