// Accessible names derived from the visible texts next to each control.
#include "ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMovie>
#include <QPicture>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <climits>
#include <optional>

namespace {

// Marks a name this class gave, so the next call may replace it.
constexpr char kDerived[] = "tavrinDerivedAccessibleName";

QString plain(QString text)
{
    // Rich text and line breaks are for the eye; the name is one line.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    return text.simplified();
}

QString labelText(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label ? plain(label->text()) : QString();
}

// The nearest label on the line of `rect` among the children of `container` (`rect` in its
// coordinates): left of it first, else right of it.
QString labelOnLine(QWidget *container, const QRect &rect, const QWidget *except)
{
    QString left, right;
    int leftEdge = INT_MIN, rightEdge = INT_MAX;
    const int middle = rect.center().y();
    for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString text = labelText(w);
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
// horizontally: the caption of a field laid out under its caption.
QString labelAbove(QWidget *container, const QRect &rect, const QWidget *except)
{
    QString found;
    int bottom = INT_MIN;
    for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString text = labelText(w);
        const QRect r = w->geometry();
        if (w == except || text.isEmpty() || w->isHidden() || r.bottom() > rect.top() + 2
            || r.right() < rect.left() || r.left() > rect.right())
            continue;
        if (r.bottom() > bottom) {
            bottom = r.bottom();
            found = text;
        }
    }
    return found;
}

// The caption of the row a control sits in: the nearest label before it in its row layout,
// else a label on its line in its parent, else in the parent's parent, else the caption above
// it.
QString rowCaption(QWidget *field)
{
    QWidget *parent = field->parentWidget();
    if (!parent)
        return {};
    if (QLayout *layout = parent->layout(); layout && layout->indexOf(field) >= 0) {
        for (int i = layout->indexOf(field) - 1; i >= 0; --i) {
            const QString text = labelText(layout->itemAt(i)->widget());
            if (!text.isEmpty())
                return text;
        }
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

// Whether the section of a fold toggle is open: whether the widget holding the section's
// ckbExpand<Name>, its content, is shown. Empty for a widget that is no fold toggle.
std::optional<bool> sectionOpen(const QWidget *toggle)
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

// A caption as it is drawn: an accelerator mark "&" is not shown, "&&" shows one.
QString withoutAccelerators(const QString &text)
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

// The title a window draws itself: a title label of its own or of its title bar.
QString drawnTitle(QWidget *window, bool anywhere)
{
    static const QRegularExpression titleLabel(
        QStringLiteral("^(label|lbl)(Dialog)?Title$"), QRegularExpression::CaseInsensitiveOption);
    for (QLabel *label : window->findChildren<QLabel *>(titleLabel)) {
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

// A button without caption, tool tip or icon that nothing listens to only paints its
// background picture (a section marker): it is no control, and it has no name.
bool isPicture(const QAbstractButton *button)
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
    return {};
}

// Something of no width or height shows nothing: the toolkit tells only whether it is hidden.
QAccessible::State withSize(QAccessible::State state, const QWidget *w)
{
    if (w->width() <= 0 || w->height() <= 0)
        state.invisible = true;
    return state;
}

// What a screen reader is told of a button, worked out when it asks: a caption can change
// after the form's last refresh (filled in when a device answers, or emptied and set again by a
// retranslation), a button of no size shows nothing, one that only paints a picture is no
// control, and a section's fold toggle is a button that tells whether its section is open (the
// check box it is drawn with toggles on every click, open or closed).
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    QAccessible::Role role() const override
    {
        if (isPicture(button()))
            return QAccessible::Graphic;
        if (sectionOpen(button()).has_value())
            return QAccessible::PushButton;
        if (qobject_cast<const QCheckBox *>(button()))
            return QAccessible::CheckBox;
        if (qobject_cast<const QRadioButton *>(button()))
            return QAccessible::RadioButton;
        if (const auto *push = qobject_cast<const QPushButton *>(button()); push && push->menu())
            return QAccessible::ButtonMenu;
        return QAccessible::PushButton;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString own = widget()->accessibleName();
        if (!own.isEmpty() && !widget()->property(kDerived).toBool())
            return own;
        return derivedName(widget());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = withSize(QAccessibleWidget::state(), widget());
        const QAbstractButton *b = button();
        state.pressed = b->isDown();
        if (const std::optional<bool> open = sectionOpen(b)) {
            state.expandable = true;
            state.expanded = *open;
            state.collapsed = !*open;
        } else if (b->isCheckable()) {
            state.checkable = true;
            state.checked = b->isChecked();
            const auto *box = qobject_cast<const QCheckBox *>(b);
            if (box && box->checkState() == Qt::PartiallyChecked) {
                state.checked = false;
                state.checkStateMixed = true;
            }
        }
        if (const auto *push = qobject_cast<const QPushButton *>(b); push && push->isDefault())
            state.defaultButton = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (isPicture(button()))
            return {};
        QStringList names;
        if (widget()->isEnabled())
            names << (button()->isCheckable() && !sectionOpen(button()).has_value()
                    ? toggleAction()
                    : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled()
            && !isPicture(button()))
            button()->click(); // as the user's click: the forms listen to clicked
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// What a screen reader is told of a label, as the toolkit tells it (its text, or a picture;
// read only; the field it is the buddy of), and that one of no width or height shows nothing.
class LabelAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit LabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        if (!label()->pixmap().isNull() || !label()->picture().isNull())
            return QAccessible::Graphic;
        if (label()->movie())
            return QAccessible::Animation;
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        QString shown = label()->text();
        if (label()->textFormat() == Qt::RichText
            || (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        return label()->buddy() ? withoutAccelerators(shown) : shown;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = withSize(QAccessibleWidget::state(), widget());
        state.readOnly = true;
        return state;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *buddy
                = QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({ buddy, QAccessible::Labelled });
        }
        return found;
    }

    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return label()->pixmap().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override
    {
        return label()->pixmap().isNull() ? QPoint() : label()->mapToGlobal(QPoint(0, 0));
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// What the toolkit tells of a frame (a rule, a panel), and that one of no width or height
// shows nothing.
class FrameAccessible : public QAccessibleWidget
{
public:
    explicit FrameAccessible(QWidget *frame)
        : QAccessibleWidget(frame, QAccessible::Border)
    {
    }

    QAccessible::State state() const override
    {
        return withSize(QAccessibleWidget::state(), widget());
    }
};

QAccessibleInterface *widgetInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked once for each class of the object's chain, the most derived first. A button is
    // answered at its own class; a label or a frame at the class where the toolkit would
    // answer, so a subclass the toolkit knows by name (a tool tip's label, a scroll area)
    // keeps the toolkit's. Plain widgets keep the toolkit's too: a widget being destroyed is
    // asked for as a plain one, and only the toolkit can tell it from a live one.
    if (className == QLatin1String(object->metaObject()->className())) {
        auto *button = qobject_cast<QAbstractButton *>(object);
        // Tool buttons keep the toolkit's own interface (menus, arrows).
        if (button && !qobject_cast<QToolButton *>(object))
            return new ButtonAccessible(button);
    }
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("QFrame"))
        return new FrameAccessible(static_cast<QWidget *>(object));
    return nullptr;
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

void AccessibleNames::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(&widgetInterface);
    qApp->installEventFilter(new WindowShowFilter(qApp));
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
