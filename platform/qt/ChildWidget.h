// The widget of a child window: shows its pixel surface inside its border and client edge.
#pragma once

#include <QWidget>

class AfxQtWindow;

class AfxChildWidget : public QWidget {
public:
    AfxChildWidget(AfxQtWindow* window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab is a character for the window, not a move of the focus.
    bool focusNextPrevChild(bool next) override;

private:
    AfxQtWindow* m_window;
};
