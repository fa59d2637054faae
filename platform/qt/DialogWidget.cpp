// Modal dialogs in Qt: their controls as labels and push buttons, their commands queued to the
// dialog.
#include "qt/DialogWidget.h"

#include "qt/FixedSize.h"
#include "qt/Fonts.h"
#include "qt/QtWindow.h"
#include "qt/ResourceImages.h"
#include "qt/TitleBar.h"
#include "qt/WindowFunctions.h"
#include "qt/X11Title.h"
#include "room/DialogUnits.h"
#include "room/EventQueue.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace {

// Icons in dialogs are shown at the system's large-icon size.
constexpr int kIconSize = 32;

QWidget* makeLabel(const AfxDialogControl& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (control.kind == AfxDialogControl::Kind::Icon) {
        const QIcon icon = AfxDecodeIconGroup(control.icon);
        label->setPixmap(icon.pixmap(kIconSize, kIconSize));
        return label;
    }
    // QLabel otherwise guesses whether a text is rich text; this way angle brackets in a control's
    // text show as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(control.text.c_str()));
    label->setWordWrap(true);
    Qt::Alignment across = Qt::AlignLeft;
    if (control.align == AfxDialogControl::Align::Centre) {
        across = Qt::AlignHCenter;
    } else if (control.align == AfxDialogControl::Align::Right) {
        across = Qt::AlignRight;
    }
    label->setAlignment(across | Qt::AlignTop);
    return label;
}

// The dialog units of the font, which the dialog manager measures by the Latin letters' width.
AfxDialogUnits unitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return AfxDialogUnits(metrics.horizontalAdvance(QString::fromUtf8(kAfxDialogUnitLetters)),
                          metrics.height());
}

QRect toPixels(const AfxDialogUnits& units, int x, int y, int cx, int cy) {
    return QRect(units.across(x), units.down(y), units.across(cx), units.down(cy));
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateDialogWindow(const AfxDialogWindowParams& params) {
    auto window = std::make_shared<AfxQtWindow>(AfxWindowKind::Dialog, nullptr);
    auto* owner = static_cast<AfxQtWindow*>(params.owner);
    // The owner may be a child window, but only a top-level one can be the dialog's transient
    // parent, so its enclosing window is taken.
    QWidget* ownerWidget = owner && owner->widget() ? owner->widget()->window() : nullptr;
    window->setWidget(new AfxDialogWidget(window.get(), params, ownerWidget));
    return window;
}

// Builds the dialog hidden: the font first, then sizes and controls measured by it, and last the
// native window, which the placing over the owner needs.
AfxDialogWidget::AfxDialogWidget(AfxQtWindow* window, const AfxDialogWindowParams& params,
                                 QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_window(window), m_enterCommand(params.enterCommand), m_cancelCommand(params.cancelCommand) {
    // This must come before unitsOf(font()), since every position and size below is measured in
    // that font; without a face, the widget's inherited font is the measure.
    if (params.fontFace) {
        setFont(AfxMakeFont(QString::fromUtf8(params.fontFace), params.fontPixelSize));
    }
    const AfxDialogUnits units = unitsOf(font());
    const QRect area = toPixels(units, params.x, params.y, params.cx, params.cy);
    setWindowTitle(QString::fromUtf8(params.caption));
    AfxX11Title::keep(this);
    // A caption the room draws heads the dialog; the controls stand below it.
    const int top = AfxTitleBar::drawsCaptions() ? AfxCaptionHeight() : 0;
    if (top > 0) {
        new AfxTitleBar(this, true);
    }
    // The caption's row is added to the template's height and every control moves down by as much:
    // with a row of 20, an area of 200 by 100 becomes 200 by 120, and a control at 10 stands at
    // 30.
    AfxFixedSize::keep(this, area.size() + QSize(0, top));
    for (const AfxDialogControl& item : params.controls) {
        QWidget* control = nullptr;
        if (item.kind == AfxDialogControl::Kind::Button) {
            auto* button = new QPushButton(QString::fromUtf8(item.text.c_str()), this);
            button->setDefault(item.defaultButton);
            // The click comes after the constructor has returned, when item may be gone, so the
            // lambda holds a copy of the id.
            const UINT id = item.id;
            connect(button, &QPushButton::clicked, this, [this, id] { postCommand(id); });
            control = button;
        } else {
            control = makeLabel(item, this);
        }
        control->setGeometry(toPixels(units, item.x, item.y, item.cx, item.cy).translated(0, top));
        // An explicit hide also keeps the control hidden when the dialog itself is shown, which
        // would otherwise show its children.
        control->setVisible(item.visible);
    }
    setWindowModality(Qt::ApplicationModal);
    // Asking for the id makes the native window now; until then windowHandle() is null and could
    // not be given a transient parent below.
    winId();
    AfxTellWindowFunctions(this, {.caption = true, .closeBox = true});
    if (owner) {
        // Owned but not a Qt child: disabling the owner must not disable the dialog too.
        windowHandle()->setTransientParent(owner->windowHandle());
        const QRect ownerArea = owner->geometry();
        if (params.centred) {
            // For an owner area at 0, 0 of 800 by 600, center() is 399, 299, so an area of 200 by
            // 100 goes to 299, 249.
            move(ownerArea.center() - QPoint(area.width() / 2, area.height() / 2));
        } else {
            // The template's position counts from the top left of the owner's area inside its
            // frame.
            move(ownerArea.topLeft() + area.topLeft());
        }
    }
}

// The base class is not called, so the dialog neither hides nor sets a result here; it stays up
// while the command waits in the queue.
void AfxDialogWidget::accept() {
    postCommand(m_enterCommand);
}

// QDialog calls this for Escape and for a close request. As the dialog is still visible
// afterwards, QDialog ignores the close event, and closing is left to whoever handles the command.
void AfxDialogWidget::reject() {
    postCommand(m_cancelCommand);
}

void AfxDialogWidget::postCommand(UINT id) {
    AfxPostCommand(m_window, id);
}
