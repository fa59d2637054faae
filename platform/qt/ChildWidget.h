// The widget of a child window: shows its pixel surface inside its border and client edge.
#pragma once

#include <QWidget>

class CWnd;

class AfxChildWidget : public QWidget {
public:
    AfxChildWidget(CWnd* wnd, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab is a character for the window, not a move of the focus.
    bool focusNextPrevChild(bool next) override;

private:
    CWnd* m_wnd;
};
