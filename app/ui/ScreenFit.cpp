#include "ui/ScreenFit.h"

#include "ui/FormKit.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// The scroll bar of the pages, on the dialogs' panel colour so that it reads as part of the form.
const char *const kScrollBar
    = "QScrollBar:vertical{width:8px;background:rgb(53,54,54);border:none;margin:0;}"
      "QScrollBar::handle:vertical{background:rgba(131,131,131,1);min-height:25px;"
      "border-radius:4px;}"
      "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none;}"
      "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";

// The room kept around a control scrolled into view (Qt's own default).
constexpr int kFocusMargin = 50;

// The least height a form's own scroll area is left with when it gives up height to the screen:
// shorter, it shows too little of its part of the form to work in, and the whole form scrolls.
constexpr int kMinOwnAreaHeight = 200;

// The screen a top-level widget shows on. Qt places a dialog inside the room of the screen it
// chooses, so the middle of its top edge lies on that screen.
QScreen *screenOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    if (QScreen *screen = QGuiApplication::screenAt(QPoint(outer.center().x(), outer.top())))
        return screen;
    return window->screen();
}

} // namespace

ScreenFit::ScreenFit(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
}

void ScreenFit::fit(QWidget *dialog)
{
    auto *fit = dialog->findChild<ScreenFit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit)
        fit = new ScreenFit(dialog);
    fit->fitNow();
}

QScrollArea *ScreenFit::scrollArea(const QWidget *dialog)
{
    const auto *fit = dialog->findChild<ScreenFit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit)
        return nullptr;
    if (fit->m_area)
        return fit->m_area.data();
    return fit->m_shrunk > 0 ? fit->m_ownArea.data() : nullptr;
}

void ScreenFit::fitNow()
{
    QScreen *screen = screenOf(m_dialog);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect outer = m_dialog->frameGeometry();
    const int frameHeight = outer.height() - m_dialog->height();
    const int roomHeight = room.height() - frameHeight;
    if (!m_area) {
        const QSize form = m_dialog->size() + QSize(0, m_shrunk);
        const int excess = std::max(0, form.height() - roomHeight);
        if (excess == 0 && m_shrunk == 0)
            return;
        QScrollArea *own = ownArea();
        if (own && own->height() + m_shrunk - excess >= kMinOwnAreaHeight
            && shrinkOwnArea(own, excess)) {
            keepInRoom(room);
            return;
        }
        // Back to the form as it was made before it goes into the scroll area.
        if (own && m_shrunk > 0)
            shrinkOwnArea(own, 0);
        wrap(form);
    }

    const QSize form = m_formSize;
    const bool scrolls = form.height() > roomHeight;
    QScrollBar *bar = m_area->verticalScrollBar();
    bar->ensurePolished();
    m_area->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize size(form.width() + (scrolls ? bar->sizeHint().width() : 0),
        std::min(form.height(), roomHeight));
    if (m_dialog->minimumSize() == m_dialog->maximumSize())
        m_dialog->setFixedSize(size);
    else
        m_dialog->resize(size);
    m_area->setGeometry(QRect(QPoint(0, 0), size));
    keepInRoom(room);
}

QScrollArea *ScreenFit::ownArea() const
{
    if (m_ownArea)
        return m_ownArea.data();
    // The tallest one, should a form have more than one.
    QScrollArea *own = nullptr;
    for (QObject *child : m_dialog->children()) {
        auto *area = qobject_cast<QScrollArea *>(child);
        if (area && !area->isHidden() && (!own || area->height() > own->height()))
            own = area;
    }
    return own;
}

// Makes `own` `by` pixels shorter than the form made it (0: as made). Changes nothing and answers
// false where that would cut off something that shows.
bool ScreenFit::shrinkOwnArea(QScrollArea *own, int by)
{
    const int change = by - m_shrunk;
    if (change == 0)
        return true;
    const QRect area = own->geometry();
    const int height = m_dialog->height() - change;
    // What spans the area shrinks with it, what stands below it moves up; nothing that shows
    // may end below the dialog.
    QList<QPair<QWidget *, QRect>> placed;
    for (QObject *child : m_dialog->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        QRect g = widget->geometry();
        if (g.top() >= area.top() + area.height()) {
            g.translate(0, -change);
            placed.append({ widget, g });
        } else if (g.top() <= area.top() && g.bottom() >= area.bottom()) {
            g.setHeight(g.height() - change);
            placed.append({ widget, g });
        }
        if (!widget->isHidden() && g.top() + g.height() > height)
            return false;
    }
    for (const auto &[widget, g] : placed)
        widget->setGeometry(g);
    const QSize size(m_dialog->width(), height);
    if (m_dialog->minimumSize() == m_dialog->maximumSize())
        m_dialog->setFixedSize(size);
    else
        m_dialog->resize(size);
    m_shrunk = by;
    m_ownArea = by > 0 ? own : nullptr;
    if (by > 0)
        FormKit::scrollByKeyboard(own);
    return true;
}

void ScreenFit::keepInRoom(const QRect &room)
{
    // The dialog cannot be dragged: all of it goes inside the room.
    const QRect placed = m_dialog->frameGeometry();
    const QPoint topLeft(
        std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())),
        std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
    if (topLeft != placed.topLeft())
        m_dialog->move(topLeft);
}

void ScreenFit::wrap(const QSize &formSize)
{
    m_formSize = formSize;
    auto *area = new QScrollArea(m_dialog);
    area->setObjectName(QStringLiteral("screenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The last stop of the tab chain, after the form's own (created after them; moving them in
    // keeps their places in the chain): the keyboard focus still opens on the form's first stop
    // where it has one, and the keys reach the end of a form whose buttons take no focus.
    FormKit::scrollByKeyboard(area);
    area->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBar));
    // The dialog's own background shows through, as it did behind the form.
    area->viewport()->setAutoFillBackground(false);

    auto *form = new QWidget(area->viewport());
    form->setObjectName(QStringLiteral("screenFitForm"));
    form->resize(formSize);
    // In their order, so that they overlap as they did.
    const QObjectList children = m_dialog->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != area && !widget->isWindow())
            widget->setParent(form);
    }
    area->setWidget(form);
    form->setAutoFillBackground(false);
    // The form's lists and text boxes scroll themselves and hand the wheel on at their ends.
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w)))
            FormKit::leaveWheelWhenUnfocused(w);
    }
    area->show();
    m_area = area;
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { followFocus(now); });
}

void ScreenFit::followFocus(QWidget *focused)
{
    if (!m_area || !focused || !m_area->widget() || !m_area->widget()->isAncestorOf(focused))
        return;
    // The innermost scroll area first: a form may scroll a part of itself.
    for (QWidget *w = focused->parentWidget(); w && w != m_dialog; w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(focused))
            continue;
        // A part that does not fit the view with the margins around it (a panel of the form that
        // takes the focus, as the first stop of the tab chain does when the dialog opens) shows
        // from its top left corner: centred, it would push the form's title and close button
        // out of sight.
        const QSize view = area->viewport()->size();
        if (focused->height() + 2 * kFocusMargin > view.height()
            || focused->width() + 2 * kFocusMargin > view.width()) {
            const QPoint corner = focused->mapTo(area->widget(), QPoint());
            area->ensureVisible(corner.x(), corner.y(), kFocusMargin, kFocusMargin);
        } else {
            area->ensureWidgetVisible(focused, kFocusMargin, kFocusMargin);
        }
    }
}
