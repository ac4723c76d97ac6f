// The message-box frame shared by the application's small boxes.
#include "dialogs/MessageBoxFrame.h"
#include "ui/AccessibleNames.h"

#include "ui/FormKit.h"
#include "ui/WindowOwner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace FrameStyle {
const char kButton[]
    = "QPushButton{border-image:url(:/images/component_btn_black_small_c.png);"
      "color:rgba(255,255,255,180);border:0px;font-size:13px;}"
      "QPushButton:hover{border-image:url(:/images/component_btn_black_small_m.png);}"
      "QPushButton:pressed{border-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:disabled{border-image:url(:/images/component_btn_black_small_d.png);}";
const char kCloseButton[]
    = "QPushButton{background-image:url(:/images/component_btn_window_close_n.png);"
      "border:0px;}"
      "QPushButton:hover{background-image:url(:/images/component_btn_window_close_m.png);}"
      "QPushButton:disabled{background-image:url(:/images/component_btn_window_close_d.png);}"
      "QPushButton:pressed{background-image:url(:/images/component_btn_window_close_c.png);}";
const char kFlatButton[]
    = "QPushButton{background-color:rgb(30,31,31);color:rgba(255,255,255,180);border:0px;"
      "border-radius:4px;font-size:13px;padding-left:8px;padding-right:8px;}"
      "QPushButton:hover{background-color:rgb(45,45,45);}"
      "QPushButton:pressed{background-color:rgb(17,17,17);}"
      "QPushButton:disabled{background-color:rgb(153,153,153);}";
} // namespace FrameStyle

MessageBoxFrame::MessageBoxFrame(const FrameRow &row, QWidget *parent)
    : QDialog(parent)
    , m_row(row)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(row.size);
    setStyleSheet(QString::fromLatin1(row.dialogStyle));

    // Panel first, so it lies lowest; the title bar last, so it lies over the content area
    // where the two meet.
    if (row.hasPanel) {
        m_panel = addLabel(this, "background", row.panel, FrameStyle::kPanel, {}, false);
    }
    m_content = new QWidget(this);
    m_content->setObjectName(QString::fromLatin1(row.contentName));
    m_content->setGeometry(row.content);
    m_content->setStyleSheet(QString::fromLatin1(row.contentStyle));
    if (row.messageName) {
        m_message = addLabel(
            m_content, row.messageName, row.message, row.messageStyle, row.messageAlignment, true);
    }

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("widgetTitleBar"));
    m_titleBar->setGeometry(row.titleBar);
    m_titleBar->setStyleSheet(QString::fromLatin1(row.titleBarStyle));
    m_title = addLabel(m_titleBar, row.titleName, row.title, row.titleStyle,
        Qt::AlignLeft | Qt::AlignVCenter, false);
    addRule(m_titleBar, row.ruleName, QRect(0, row.titleBar.height() - 1, row.titleBar.width(), 1));
    if (row.iconName) {
        m_icon = addLabel(m_titleBar, row.iconName, row.icon, "", {}, false);
        m_icon->setScaledContents(row.iconScaled);
        if (row.iconImage) {
            setPicture(m_icon, QString::fromLatin1(row.iconImage));
        }
    }
    if (row.hasClose) {
        m_close = addButton(m_titleBar, "btnClose", row.close, FrameStyle::kCloseButton);
        if (row.closeResult != FrameButton::kNoResult) {
            const int result = row.closeResult;
            connect(m_close, &QPushButton::clicked, this, [this, result] { done(result); });
        }
    }

    for (const FrameButton &spec : row.buttons) {
        QPushButton *b = addButton(spec.onDialog ? static_cast<QWidget *>(this) : m_content,
            spec.name, spec.geometry, spec.style);
        if (spec.result != FrameButton::kNoResult) {
            const int result = spec.result;
            connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        }
    }
}

MessageBoxFrame::~MessageBoxFrame()
{
    // ~QDialog hides the box too, but past this class: the keyboard would not go back to what
    // lies beneath.
    hide();
}

namespace {

// Whether `window` asked for `box`: the box's parent chain reaches it. Unlike
// QWidget::isAncestorOf, this crosses window edges, since a box is a window of its own even when
// its parent is the dialog that opened it.
bool askedBy(const QWidget *window, const QWidget *box)
{
    for (const QWidget *w = box->parentWidget(); w; w = w->parentWidget()) {
        if (w == window)
            return true;
    }
    return false;
}

// Keeps a showing box with the window it belongs to, and above it. A box that showed before that
// window (some dialogs open their please-wait box as they are built) is named the window's own
// once the window shows, and brought back on top: a window shown later lies above, and without a
// window manager nothing keeps a dialog's box above the dialog. A box the frame centred is centred
// again wherever the window manager puts that window, which may be elsewhere than where it asked
// to be. Goes when the box hides.
class OwnerWatch : public QObject
{
public:
    OwnerWatch(QWidget *owner, MessageBoxFrame *box, bool centred)
        : QObject(box)
        , m_owner(owner)
        , m_box(box)
        , m_centred(centred)
        , m_ownerShown(owner->isVisible())
    {
        owner->installEventFilter(this);
        watchOwnerWindow();
    }
    ~OwnerWatch() override
    {
        if (m_owner)
            m_owner->removeEventFilter(this);
        if (m_ownerWindow)
            m_ownerWindow->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_owner)
            return false;
        if (watched == m_ownerWindow) {
            // A click anywhere in the window, or its activation, makes some window managers
            // (openbox, for a modal dialog) raise it over its own non-modal box, owner named or
            // not: the box goes back on top, leaving the keyboard with the window.
            if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
                && m_box->isVisible())
                m_box->raise();
            return false;
        }
        if (watched != m_owner)
            return false;
        if (event->type() == QEvent::Move && m_centred && m_box->isVisible()) {
            m_box->centreOverOwner();
        } else if (event->type() == QEvent::Show && !m_ownerShown) {
            m_ownerShown = true;
            // Once the window is mapped, so that the window manager knows it as the box's owner.
            QTimer::singleShot(0, this, [this] {
                if (!m_owner || !m_box->isVisible())
                    return;
                watchOwnerWindow();
                WindowOwner::set(m_box->windowHandle(), m_owner->windowHandle());
                if (m_centred)
                    m_box->centreOverOwner(); // placed while the window had no place yet
                m_box->raise();
                m_box->activateWindow();
            });
        }
        return false;
    }

private:
    // The window's clicks reach its native window first, whichever of its widgets takes them.
    void watchOwnerWindow()
    {
        QWindow *window = m_owner->windowHandle();
        if (!window || window == m_ownerWindow)
            return;
        if (m_ownerWindow)
            m_ownerWindow->removeEventFilter(this);
        m_ownerWindow = window;
        window->installEventFilter(this);
    }

    QPointer<QWidget> m_owner;
    QPointer<QWindow> m_ownerWindow;
    MessageBoxFrame *m_box;
    const bool m_centred;
    bool m_ownerShown;
};

} // namespace

void MessageBoxFrame::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    if (!visible) {
        const bool hadKeyboard = wasVisible && isActiveWindow();
        QDialog::setVisible(false);
        if (isHidden())
            delete m_ownerWatch.data();
        if (m_modalForThisShowing && isHidden()) {
            m_modalForThisShowing = false;
            setWindowModality(m_modalityBefore);
            // As if the modality had never been touched: QDialog puts back what open() set only
            // while no one else has set one since.
            setAttribute(Qt::WA_SetWindowModality, m_modalityWasSet);
        }
        // The keyboard goes back to what lies beneath: the modal window now on top, or else the
        // window the box belongs to. Without a window manager nothing would hand it over, and
        // Escape would not reach the box beneath until it is clicked.
        if (hadKeyboard && isHidden()) {
            QWidget *next = QApplication::activeModalWidget();
            if (!next && parentWidget())
                next = parentWidget()->window();
            if (next && next->isVisible())
                next->activateWindow();
        }
        return;
    }
    if (wasVisible) {
        QDialog::setVisible(true);
        return;
    }
    if (windowModality() != Qt::ApplicationModal) {
        // A window that holds the application modal blocks every window it did not open: a box
        // shown beneath its rule would take no click and no key. Such a box joins the modal
        // stack on top instead, for as long as it shows, and what lies beneath waits for it.
        QWidget *up = QApplication::activeModalWidget();
        if (up && up != this && up->isVisible() && !askedBy(up, this)) {
            m_modalityBefore = windowModality();
            m_modalityWasSet = testAttribute(Qt::WA_SetWindowModality);
            m_modalForThisShowing = true;
            setWindowModality(Qt::ApplicationModal);
        }
    }
    // Placed here rather than by QDialog (see centreOverOwner), unless the box's own code
    // placed it.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const bool placedByItsCode = testAttribute(Qt::WA_Moved);
    if (owner && owner->isVisible() && !placedByItsCode) {
        centreOverOwner();
        setAttribute(Qt::WA_Moved, true); // QDialog leaves the place alone while it shows
    }
    QDialog::setVisible(true);
    if (!placedByItsCode)
        setAttribute(Qt::WA_Moved, false); // the next showing is centred again
    // Without a window manager nothing hands a new window the keyboard: a box that opens after
    // another one has gone would not see Escape or Enter until it is clicked.
    raise();
    activateWindow();
    if (owner && isVisible()) {
        delete m_ownerWatch.data();
        m_ownerWatch = new OwnerWatch(owner, this, !placedByItsCode);
    }
}

void MessageBoxFrame::centreOverOwner()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    // The owner's geometry as the widget keeps it, not its window's position on the screen
    // (what QDialog centres by): under a reparenting window manager the latter reads the new
    // frame's corner, 0,0, until the window has come on the screen and WindowPlaceSync has told
    // it its place, and a box asked for in between would land beside its dialog.
    QPoint topLeft = owner->geometry().center() - rect().center();
    // Kept on the screen, as QDialog keeps a box it places itself.
    if (const QScreen *screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        topLeft.setX(
            qBound(room.left(), topLeft.x(), qMax(room.left(), room.right() - width() + 1)));
        topLeft.setY(
            qBound(room.top(), topLeft.y(), qMax(room.top(), room.bottom() - height() + 1)));
    }
    move(topLeft);
    setAttribute(Qt::WA_Moved, false); // not a place of the box's own choosing
}

void MessageBoxFrame::finishFrame()
{
    if (objectName().isEmpty()) {
        setObjectName(QString::fromLatin1(metaObject()->className()));
    }
    applyFormTexts();
    if (m_row.windowTitleKey) {
        setWindowTitle(text(m_row.windowTitleKey));
    }
}

void MessageBoxFrame::applyFormTexts()
{
    setWindowTitle(text(m_row.formTitle));
    m_title->setText(m_row.titleKey ? text(m_row.titleKey) : QString());
    if (m_message) {
        m_message->setText(m_row.messageKey ? text(m_row.messageKey) : QString());
    }
    for (const FrameButton &spec : m_row.buttons) {
        if (QPushButton *b = button(spec.name)) {
            b->setText(spec.textKey ? text(spec.textKey) : QString());
        }
    }
    AccessibleNames::refresh(this);
}

QString MessageBoxFrame::text(const char *key) const
{
    return QCoreApplication::translate(metaObject()->className(), key);
}

QPushButton *MessageBoxFrame::button(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

void MessageBoxFrame::setPicture(QLabel *label, const QString &path)
{
    FormKit::setPicture(label, path);
}

QLabel *MessageBoxFrame::addLabel(QWidget *parent, const char *name, const QRect &geometry,
    const char *style, Qt::Alignment alignment, bool wordWrap)
{
    auto *label = FormKit::make<QLabel>(parent, name, {}, QLatin1String(style));
    // A null geometry is set too: the boxes place such labels in a layout.
    label->setGeometry(geometry);
    if (alignment) {
        label->setAlignment(alignment);
    }
    label->setWordWrap(wordWrap);
    return label;
}

QFrame *MessageBoxFrame::addRule(QWidget *parent, const char *name, const QRect &geometry)
{
    QFrame *rule = FormKit::rule(parent, name, {}, QFrame::HLine, QFrame::Sunken);
    rule->setGeometry(geometry);
    return rule;
}

QPushButton *MessageBoxFrame::addButton(
    QWidget *parent, const char *name, const QRect &geometry, const char *style)
{
    auto *b = FormKit::control<QPushButton>(parent, name, {}, QLatin1String(style));
    b->setGeometry(geometry);
    return b;
}
