// Accessible names derived from the visible texts next to each control.
#include "ui/AccessibleNames.h"

#include "ui/AccessibleInterfaces.h"
#include "ui/AccessibleNameRules.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <climits>
#include <optional>

using AccessibleNameRules::isInertSlider;
using AccessibleNameRules::isPicture;
using AccessibleNameRules::labelText;
using AccessibleNameRules::plain;
using AccessibleNameRules::withoutAccelerators;

namespace {

// Marks a name this class gave, so the next call may replace it.
constexpr char kDerived[] = "tavrinDerivedAccessibleName";

// The text of a label that captions a field: one with a word in it. A value beside a slider
// ("50", "-3") or a separator ("-") names nothing.
QString captionText(const QWidget *w)
{
    const QString text = labelText(w);
    for (const QChar c : text) {
        if (c.isLetter())
            return text;
    }
    return {};
}

// The nearest label on the line of `rect` among the children of `container` (`rect` in its
// coordinates): left of it first, else right of it.
QString labelOnLine(QWidget *container, const QRect &rect, const QWidget *except)
{
    QString left, right;
    int leftEdge = INT_MIN, rightEdge = INT_MAX;
    const int middle = rect.center().y();
    for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString text = captionText(w);
        const QRect r = w->geometry();
        if (w == except || text.isEmpty() || w->isHidden() || middle < r.top()
            || middle > r.bottom())
            continue;
        if (r.right() <= rect.left() + 2 && r.right() > leftEdge) {
            leftEdge = r.right();
            left = text;
        } else if (r.left() >= rect.right() - 2 && r.left() < rightEdge) {
            rightEdge = r.left();
            right = text;
        }
    }
    return left.isEmpty() ? right : left;
}

// The nearest label just above `rect` among the children of `container`, overlapping it
// horizontally: the caption of a field laid out under its caption. Where none overlaps it, the
// nearest one above that starts left of it: the caption of a row of buttons reaching past the
// caption's end.
QString labelAbove(QWidget *container, const QRect &rect, const QWidget *except)
{
    QString over, before;
    int overBottom = INT_MIN, beforeBottom = INT_MIN;
    for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString text = captionText(w);
        const QRect r = w->geometry();
        if (w == except || text.isEmpty() || w->isHidden() || r.bottom() > rect.top() + 2
            || r.left() > rect.right())
            continue;
        if (r.right() >= rect.left()) {
            if (r.bottom() > overBottom) {
                overBottom = r.bottom();
                over = text;
            }
        } else if (r.bottom() > beforeBottom) {
            beforeBottom = r.bottom();
            before = text;
        }
    }
    return over.isEmpty() ? before : over;
}

// The nearest caption before `w` in its parent's layout.
QString captionBefore(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout || layout->indexOf(w) < 0)
        return {};
    for (int i = layout->indexOf(w) - 1; i >= 0; --i) {
        const QString text = captionText(layout->itemAt(i)->widget());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The caption of the row a control sits in: the nearest label before it in its row layout, or
// before the box holding it in the row (a slider and its value grouped in a box of their own),
// else a label on its line in its parent, else in the parent's parent, else the caption above
// it.
QString rowCaption(QWidget *field)
{
    QWidget *parent = field->parentWidget();
    if (!parent)
        return {};
    if (QString text = captionBefore(field); !text.isEmpty())
        return text;
    if (!parent->isWindow()) {
        if (QString text = captionBefore(parent); !text.isEmpty())
            return text;
    }
    QString text = labelOnLine(parent, field->geometry(), field);
    const bool grandparent = parent->parentWidget() && !parent->isWindow();
    const QRect inGrandparent(parent->mapToParent(field->pos()), field->size());
    if (text.isEmpty() && grandparent)
        text = labelOnLine(parent->parentWidget(), inGrandparent, parent);
    if (text.isEmpty())
        text = labelAbove(parent, field->geometry(), field);
    if (text.isEmpty() && grandparent)
        text = labelAbove(parent->parentWidget(), inGrandparent, parent);
    return text;
}

// The name of the section a fold toggle opens and closes: ckbExpand<Name> folds the open
// section, ckbExpandDown<Name> stands in its place while it is folded and opens it. Empty for
// any other widget.
QString sectionOf(const QWidget *toggle)
{
    static const QRegularExpression pattern(QStringLiteral("^ckbExpand(Down)?(.+)$"));
    return pattern.match(toggle->objectName()).captured(2);
}

// The widget of that name nearest to `from`: among the children of its parent, else of the
// parent's parent, and so on.
QWidget *nearest(const QWidget *from, const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *p = from->parentWidget(); p && !found; p = p->parentWidget())
        found = p->findChild<QWidget *>(name);
    return found;
}

// The title of the section a collapse or expand toggle belongs to: the section title of that
// name nearest to the toggle.
QString sectionTitle(QWidget *toggle)
{
    const QString section = sectionOf(toggle);
    if (section.isEmpty())
        return {};
    QWidget *title = nearest(toggle, QStringLiteral("widget%1Title").arg(section));
    if (!title)
        return {};
    for (QLabel *label : title->findChildren<QLabel *>()) {
        const QString text = plain(label->text());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The part of a button's caption a user sees, as one line. A check box or radio button draws
// its caption left-aligned after the indicator, so a line whose leading blanks alone fill the
// room there shows nothing of it (a caption of blanks that only widens the click area).
QString visibleCaption(const QAbstractButton *button)
{
    const QString text = withoutAccelerators(button->text());
    if (text.trimmed().isEmpty())
        return {};
    const bool check = qobject_cast<const QCheckBox *>(button);
    if (!check && !qobject_cast<const QRadioButton *>(button))
        return text.simplified();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect room = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    QStringList shown;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString content = line.trimmed();
        if (content.isEmpty())
            continue;
        // Only leading blanks can push a line out of sight; a button not laid out yet (no
        // room) still shows its caption once it is.
        const qsizetype lead = line.indexOf(content);
        if (lead > 0 && room.width() > 0
            && metrics.horizontalAdvance(line.left(lead)) >= room.width())
            continue;
        shown << content;
    }
    return shown.join(QLatin1Char(' ')).simplified();
}

// The glyph-only buttons of a window's own title bar.
QString titleBarButton(const QAbstractButton *button)
{
    if (!button->text().trimmed().isEmpty() || !button->toolTip().isEmpty())
        return {};
    const QString name = button->objectName();
    if (name == QLatin1String("btnClose") || name == QLatin1String("btnCloseDialog")
        || name == QLatin1String("btnQuit"))
        return QCoreApplication::translate("AccessibleNames", "LAB_CLOSE");
    if (name == QLatin1String("btnMinimum"))
        return QCoreApplication::translate("AccessibleNames", "LAB_MINIMIZE");
    if (name == QLatin1String("btnPosBack"))
        return QCoreApplication::translate("AccessibleNames", "LAB_PREVIOUS");
    if (name == QLatin1String("btnPosNext"))
        return QCoreApplication::translate("AccessibleNames", "LAB_NEXT");
    return {};
}

// The title a window draws itself: a title label of its own or of its title bar. The boxes a
// window opens are windows of their own among its children: their titles are theirs, not the
// window's.
QString drawnTitle(QWidget *window, bool anywhere)
{
    static const QRegularExpression titleLabel(
        QStringLiteral("^(label|lbl)(Dialog)?Title$"), QRegularExpression::CaseInsensitiveOption);
    for (QLabel *label : window->findChildren<QLabel *>(titleLabel)) {
        if (label->window() != window)
            continue;
        const QWidget *bar = label->parentWidget();
        const bool own = bar == window
            || (bar->parentWidget() == window
                && bar->objectName().contains(QLatin1String("TitleBar"), Qt::CaseInsensitive));
        if ((!own && !anywhere) || !label->isVisibleTo(window))
            continue;
        const QString text = plain(label->text());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// A window's name: the title the user reads. A window without a system frame shows no window
// title, so there it is the title drawn in its own title bar; elsewhere the window title,
// unless that is the form's placeholder ("Dialog", "Form").
QString windowName(QWidget *window)
{
    const QString title = plain(window->windowTitle());
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const QString drawn = drawnTitle(window, false);
        if (!drawn.isEmpty())
            return drawn;
    }
    if (!title.isEmpty() && title != QLatin1String("Dialog") && title != QLatin1String("Form"))
        return title;
    const QString drawn = drawnTitle(window, true);
    return drawn.isEmpty() ? title : drawn;
}

// Whether anything listens to a signal of an object. QObject keeps the query protected; a
// pointer to it formed through a derived class is the standard way to reach it from outside.
struct SignalListeners : QObject
{
    static bool any(const QObject *object, const QMetaMethod &signal)
    {
        using Query = bool (QObject::*)(const QMetaMethod &) const;
        const Query connected = &SignalListeners::isSignalConnected;
        return (object->*connected)(signal);
    }
};

QString derivedName(QWidget *w)
{
    if (w->isWindow())
        return windowName(w);
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // A caption of its own names a button, whatever else is near it.
        const QString caption = visibleCaption(button);
        if (!caption.isEmpty())
            return caption;
        const QString glyph = titleBarButton(button);
        if (!glyph.isEmpty())
            return glyph;
        if (isPicture(button))
            return {};
        const QString section = sectionTitle(w);
        if (!section.isEmpty())
            return section;
        if (!w->toolTip().isEmpty())
            return plain(w->toolTip());
        // A caption drawn by a label of its own on top of the button (a wrapped caption).
        QList<QWidget *> near = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (w->parentWidget())
            near += w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *other : near) {
            const QRect r = other->parentWidget() == w
                ? QRect(w->mapToParent(other->pos()), other->size())
                : other->geometry();
            if (other != w && !other->isHidden() && !labelText(other).isEmpty()
                && w->geometry().contains(r.center()))
                return labelText(other);
        }
        return rowCaption(w);
    }
    // The device strip lists the attached devices under no caption: it is named by what it
    // lists, so a reader that lands on it hears more than "list".
    if (w->objectName() == QLatin1String("listWidgetDeviceList"))
        return QCoreApplication::translate("AccessibleNames", "LAB_DEVICES");
    if (isInertSlider(w))
        return {};
    if (qobject_cast<QAbstractSlider *>(w) || qobject_cast<QLineEdit *>(w)
        || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
        || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
        if (!w->toolTip().isEmpty())
            return plain(w->toolTip());
        QString placeholder;
        if (auto *line = qobject_cast<QLineEdit *>(w))
            placeholder = line->placeholderText();
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            placeholder = text->placeholderText();
        else if (auto *plainText = qobject_cast<QPlainTextEdit *>(w))
            placeholder = plainText->placeholderText();
        const QString caption = rowCaption(w);
        return caption.isEmpty() ? plain(placeholder) : caption;
    }
    // The panel a window's whole form scrolls in, where the keyboard stops when the window
    // opens: it goes by the window's name.
    if (qobject_cast<QScrollArea *>(w) && w->parentWidget() == w->window()
        && (w->focusPolicy() & Qt::TabFocus))
        return windowName(w->window());
    return {};
}

class WindowShowFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow())
                AccessibleNames::refresh(w);
        }
        return false;
    }
};

} // namespace

QString AccessibleNameRules::plain(QString text)
{
    // Rich text and line breaks are for the eye; the name is one line.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    return text.simplified();
}

QString AccessibleNameRules::labelText(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label ? plain(label->text()) : QString();
}

std::optional<bool> AccessibleNameRules::sectionOpen(const QWidget *toggle)
{
    const QString section = sectionOf(toggle);
    if (section.isEmpty())
        return std::nullopt;
    const QString foldName = QStringLiteral("ckbExpand") + section;
    const QWidget *fold = toggle->objectName() == foldName ? toggle : nearest(toggle, foldName);
    if (!fold || !fold->parentWidget())
        return std::nullopt;
    return !fold->parentWidget()->isHidden();
}

QString AccessibleNameRules::withoutAccelerators(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            shown += text.at(i);
        else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            shown += text.at(++i);
    }
    return shown;
}

bool AccessibleNameRules::isInertSlider(const QWidget *w)
{
    return qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w)
        && w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->focusPolicy() == Qt::NoFocus;
}

bool AccessibleNameRules::isPicture(const QAbstractButton *button)
{
    if (!button->text().trimmed().isEmpty() || !button->toolTip().isEmpty()
        || !button->icon().isNull() || button->isCheckable() || !titleBarButton(button).isEmpty())
        return false;
    for (const QMetaMethod &signal : { QMetaMethod::fromSignal(&QAbstractButton::clicked),
             QMetaMethod::fromSignal(&QAbstractButton::pressed),
             QMetaMethod::fromSignal(&QAbstractButton::released),
             QMetaMethod::fromSignal(&QAbstractButton::toggled) }) {
        if (SignalListeners::any(button, signal))
            return false;
    }
    return true;
}

QString AccessibleNameRules::liveName(QWidget *w)
{
    const QString own = w->accessibleName();
    if (!own.isEmpty() && !w->property(kDerived).toBool())
        return own;
    return derivedName(w);
}

void AccessibleNames::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(&AccessibleInterfaces::widgetInterface);
    qApp->installEventFilter(new WindowShowFilter(qApp));
}

void AccessibleNames::showSliderValue(QSlider *slider, const QLabel *label, SliderUnits units)
{
    AccessibleInterfaces::showSliderValue(slider, label, units);
}

void AccessibleNames::refresh(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        const bool derived = w->property(kDerived).toBool();
        if (!derived && !w->accessibleName().isEmpty())
            continue; // the form's own
        const QString text = derivedName(w);
        if (text.isEmpty()) {
            if (derived) {
                w->setAccessibleName(QString());
                w->setProperty(kDerived, false);
            }
            continue;
        }
        w->setAccessibleName(text);
        w->setProperty(kDerived, true);
    }
}
