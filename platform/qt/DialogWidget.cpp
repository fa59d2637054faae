// Modal dialogs in Qt: the template's controls as labels and push buttons, their commands
// queued to the dialog, and the test hook that runs inside the next modal loop.
#include "qt/DialogWidget.h"

#include "AfxConstants.h"
#include "qt/DialogUnits.h"
#include "qt/EventQueue.h"
#include "qt/Fonts.h"
#include "qt/QtWindow.h"
#include "qt/ResourceImages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace {

// Icons in dialogs are shown at the system's large-icon size.
constexpr int kIconSize = 32;
constexpr DWORD kStaticKindMask = 0x000F;
constexpr DWORD kStaticCenter = 0x0001;
constexpr DWORD kStaticRight = 0x0002;

// Without SS_NOPREFIX a single '&' only marks a mnemonic and "&&" stands for '&'.
QString staticText(const AfxDialogItem& item) {
    const QString text = QString::fromUtf8(item.text);
    if (item.style & SS_NOPREFIX) {
        return text;
    }
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

QWidget* makeStatic(const AfxDialogItem& item, std::span<const AfxBinaryResource> icons,
                    QWidget* parent) {
    auto* label = new QLabel(parent);
    const DWORD kind = item.style & kStaticKindMask;
    if (kind == SS_ICON) {
        const QIcon icon = AfxDecodeIconGroup(AfxFindResource(icons, item.iconId));
        label->setPixmap(icon.pixmap(kIconSize, kIconSize));
        return label;
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(staticText(item));
    label->setWordWrap(true);
    Qt::Alignment across = Qt::AlignLeft;
    if (kind == kStaticCenter) {
        across = Qt::AlignHCenter;
    } else if (kind == kStaticRight) {
        across = Qt::AlignRight;
    }
    label->setAlignment(across | Qt::AlignTop);
    return label;
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateDialogWindow(const AfxDialogWindowParams& params) {
    const AfxDialogResource& t = *params.dialogTemplate;
    auto window = std::make_shared<AfxQtWindow>(AfxWindowKind::Dialog, nullptr, t.style, t.exStyle);
    auto* owner = static_cast<AfxQtWindow*>(params.owner);
    QWidget* ownerWidget = owner && owner->widget() ? owner->widget()->window() : nullptr;
    window->setWidget(new AfxDialogWidget(window.get(), t, params.icons, ownerWidget));
    return window;
}

std::function<void()>& AfxModalHook() {
    static std::function<void()> hook;
    return hook;
}

void AfxArmModalHook() {
    std::function<void()> hook = std::exchange(AfxModalHook(), nullptr);
    if (hook) {
        QMetaObject::invokeMethod(qApp, hook, Qt::QueuedConnection);
    }
}

AfxDialogWidget::AfxDialogWidget(AfxQtWindow* window, const AfxDialogResource& t,
                                 std::span<const AfxBinaryResource> icons, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_window(window) {
    if (t.style & DS_SETFONT) {
        setFont(AfxMakeFont(QString::fromUtf8(t.faceName), AfxPointsToPixels(t.pointSize * 10)));
    }
    const AfxDialogUnits units(font());
    const QRect area = units.toPixels(t.x, t.y, t.cx, t.cy);
    setWindowTitle(QString::fromUtf8(t.caption));
    setFixedSize(area.size());
    for (const AfxDialogItem& item : t.items) {
        QWidget* control = nullptr;
        if (item.controlClass == AfxControlClass::Button) {
            auto* button = new QPushButton(QString::fromUtf8(item.text), this);
            button->setDefault(item.style & BS_DEFPUSHBUTTON);
            const int id = item.id;
            connect(button, &QPushButton::clicked, this, [this, id] { postCommand(id); });
            control = button;
        } else {
            control = makeStatic(item, icons, this);
        }
        control->setGeometry(units.toPixels(item.x, item.y, item.cx, item.cy));
        control->setVisible(item.style & WS_VISIBLE);
    }
    setWindowModality(Qt::ApplicationModal);
    winId();
    if (owner) {
        // Owned but not a Qt child: disabling the owner must not disable the dialog too.
        windowHandle()->setTransientParent(owner->windowHandle());
        const QRect ownerArea = owner->geometry();
        if (t.x == 0 && t.y == 0) {
            move(ownerArea.center() - QPoint(area.width() / 2, area.height() / 2));
        } else {
            move(ownerArea.topLeft() + area.topLeft());
        }
    }
}

void AfxDialogWidget::accept() {
    postCommand(IDOK);
}

void AfxDialogWidget::reject() {
    postCommand(IDCANCEL);
}

void AfxDialogWidget::postCommand(int id) {
    AfxWindowEvent command;
    command.message = WM_COMMAND;
    command.nID = static_cast<UINT>(id);
    AfxPostWindowEvent(m_window, command);
}
