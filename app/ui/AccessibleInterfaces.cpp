// The accessible interfaces our factory makes for the forms' widgets.
#include "ui/AccessibleInterfaces.h"

#include "ui/AccessibleNameRules.h"
#include "ui/ItemWidgetList.h"
#include "ui/ModalBlocking.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPersistentModelIndex>
#include <QPicture>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

using AccessibleNameRules::isInertSlider;
using AccessibleNameRules::isPicture;
using AccessibleNameRules::labelText;
using AccessibleNameRules::liveName;
using AccessibleNameRules::plain;
using AccessibleNameRules::sectionOpen;
using AccessibleNameRules::withoutAccelerators;
using ModalBlocking::blockedByModal;

namespace {

// Something of no width or height shows nothing: the toolkit tells only whether it is hidden.
QAccessible::State withSize(QAccessible::State state, const QWidget *w)
{
    if (w->width() <= 0 || w->height() <= 0)
        state.invisible = true;
    return state;
}

// The toolkit's interface for a widget, except that no action does anything while a modal
// window blocks the widget. Every widget interface of this factory is one; each acts in act().
class WidgetAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    void doAction(const QString &action) final
    {
        if (!blockedByModal(widget()))
            act(action);
    }

protected:
    virtual void act(const QString &action) { QAccessibleWidget::doAction(action); }
};

// What a screen reader is told of a button, worked out when it asks: a caption can change
// after the form's last refresh (filled in when a device answers, or emptied and set again by a
// retranslation), a button of no size shows nothing, one that only paints a picture is no
// control, and a section's fold toggle is a button that tells whether its section is open (the
// check box it is drawn with toggles on every click, open or closed).
class ButtonAccessible : public WidgetAccessible
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : WidgetAccessible(button, QAccessible::PushButton)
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
        return t == QAccessible::Name ? liveName(widget()) : QAccessibleWidget::text(t);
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

protected:
    void act(const QString &action) override
    {
        if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled()
            && !isPicture(button()))
            button()->click(); // as the user's click: the forms listen to clicked
        else
            WidgetAccessible::act(action);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// What a screen reader is told of a label, as the toolkit tells it (its text, or a picture;
// read only; the field it is the buddy of), and that one of no width or height shows nothing.
class LabelAccessible : public WidgetAccessible, public QAccessibleImageInterface
{
public:
    explicit LabelAccessible(QLabel *label)
        : WidgetAccessible(label, QAccessible::StaticText)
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
class FrameAccessible : public WidgetAccessible
{
public:
    explicit FrameAccessible(QWidget *frame)
        : WidgetAccessible(frame, QAccessible::Border)
    {
    }

    QAccessible::State state() const override
    {
        return withSize(QAccessibleWidget::state(), widget());
    }
};

// Where a form shows a slider's value beside it, and in what units.
struct ShownValue
{
    QPointer<const QLabel> label;
    SliderUnits units;
};

QHash<const QObject *, ShownValue> &shownValues()
{
    static QHash<const QObject *, ShownValue> values;
    return values;
}

// The number a value label shows ("-6", "400", "39°"), where it starts with one.
std::optional<double> shownNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[-+\\x{2212}]?\\d+(\\.\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(0);
    digits.replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QVariant numberVariant(double value)
{
    return value == std::trunc(value) && std::abs(value) <= INT_MAX ? QVariant(int(value))
                                                                    : QVariant(value);
}

// What a screen reader is told of a slider: as the toolkit tells it (a slider with its value),
// except that one that only draws is a picture without a name or value. Where its form shows
// its value beside it, the value, bounds and step are in the units shown, since the user goes
// by that number: it can differ from the handle's position (an angle counts the other way, a
// camera reading beyond the slider's range stops the handle at its end).
class SliderAccessible : public WidgetAccessible, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(QSlider *slider)
        : WidgetAccessible(slider, QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && !isInertSlider(widget()))
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        return isInertSlider(widget()) ? QAccessible::Graphic : QAccessible::Slider;
    }

    QString text(QAccessible::Text t) const override
    {
        if (isInertSlider(widget()))
            return {};
        if (t == QAccessible::Value) {
            const QString shown = shownText();
            return shown.isEmpty() ? numberVariant(current()).toString() : shown;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        return withSize(QAccessibleWidget::state(), widget());
    }

    QVariant currentValue() const override { return numberVariant(current()); }
    QVariant minimumValue() const override { return numberVariant(std::min(lowest(), current())); }
    QVariant maximumValue() const override { return numberVariant(std::max(highest(), current())); }
    QVariant minimumStepSize() const override { return units().step() * slider()->singleStep(); }

    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        // A user cannot move a disabled slider, nor one a modal window blocks: its setting does
        // not apply now.
        if (!ok || std::isnan(wanted) || !widget()->isEnabled() || blockedByModal(widget()))
            return;
        QSlider *bar = slider();
        const SliderUnits shown = units();
        const int position = shown.nearestPosition(wanted, bar->minimum(), bar->maximum());
        if (position == bar->value()) {
            // The handle stands there already. Where the form shows a reading beyond its reach
            // there, the value still changes to the number that position shows, and the form
            // hears of it as of a move.
            if (current() != shown.shown(position))
                emit bar->valueChanged(position);
            return;
        }
        // As a key press moves it, so a form that listens to value changes hears one also
        // where the slider does not track its handle.
        bar->setSliderPosition(position);
        bar->triggerAction(QAbstractSlider::SliderMove);
    }

private:
    QSlider *slider() const { return static_cast<QSlider *>(widget()); }

    const ShownValue *shownValue() const
    {
        const auto found = shownValues().constFind(widget());
        return found == shownValues().cend() ? nullptr : &*found;
    }

    SliderUnits units() const
    {
        const ShownValue *shown = shownValue();
        return shown ? shown->units : SliderUnits();
    }

    // The text of the label showing the value, while it shows a number.
    QString shownText() const
    {
        const ShownValue *shown = shownValue();
        const QLabel *label = shown ? shown->label.data() : nullptr;
        const QString text = label && !label->isHidden() ? labelText(label) : QString();
        return shownNumber(text) ? text : QString();
    }

    double current() const
    {
        if (const std::optional<double> number = shownNumber(shownText()))
            return *number;
        return units().shown(slider()->value());
    }

    // The smaller and the larger of the numbers the handle's two ends show.
    double lowest() const
    {
        return std::min(units().shown(slider()->minimum()), units().shown(slider()->maximum()));
    }
    double highest() const
    {
        return std::max(units().shown(slider()->minimum()), units().shown(slider()->maximum()));
    }
};

// What a screen reader is told of a combo box, as the toolkit tells it on Linux: named and valued
// by the entry it shows (the text in the field of an editable one), expandable, and expanded
// while its popup shows, with the list of its entries (and the field of an editable one) inside
// it; a press opens or closes the popup. Told here rather than by the toolkit so that a press on
// a box a modal window blocks does nothing: no modal window blocks the popup, and a choice made
// there would change the setting behind the modal window.
class ComboBoxAccessible : public WidgetAccessible
{
public:
    explicit ComboBoxAccessible(QComboBox *box)
        : WidgetAccessible(box, QAccessible::ComboBox)
    {
    }

    int childCount() const override { return field() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        return index == 1 && field() ? QAccessible::queryAccessibleInterface(field()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        return field() && child->object() == field() ? 1 : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QLineEdit *edit = field();
        return edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))) ? child(1)
                                                                                : nullptr;
    }

    // An editable box hands the keyboard focus on to its field.
    QAccessibleInterface *focusChild() const override { return field() ? child(1) : nullptr; }

    QString text(QAccessible::Text t) const override
    {
        QString told;
        if (t == QAccessible::Name || t == QAccessible::Value)
            told = field() ? field()->text() : box()->currentText();
        else if (t == QAccessible::Accelerator)
            told = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return told.isEmpty() ? QAccessibleWidget::text(t) : told;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }

protected:
    void act(const QString &action) override
    {
        // A disabled box takes no click: a form holds its inputs so, and a choice in the list
        // would change the setting all the same.
        if ((action != showMenuAction() && action != pressAction()) || !widget()->isEnabled())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    QLineEdit *field() const { return box()->isEditable() ? box()->lineEdit() : nullptr; }
};

// What a screen reader is told of a dialog: its name is the title the user reads now, worked
// out when it asks, so a box that changes its title (a download that completes) is announced
// by the new one.
class DialogAccessible : public WidgetAccessible
{
public:
    explicit DialogAccessible(QWidget *dialog)
        : WidgetAccessible(dialog, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? liveName(widget()) : QAccessibleWidget::text(t);
    }
};

// The row of an ItemWidgetList that shows `widget` as its entry, or -1.
int entryRowOf(const QWidget *widget, ItemWidgetList **list)
{
    QWidget *viewport = widget->parentWidget();
    auto *owner = viewport ? qobject_cast<ItemWidgetList *>(viewport->parentWidget()) : nullptr;
    if (!owner || owner->viewport() != viewport)
        return -1;
    for (int row = 0; row < owner->count(); ++row) {
        if (owner->itemWidget(owner->item(row)) == widget) {
            if (list)
                *list = owner;
            return row;
        }
    }
    return -1;
}

QAccessible::State entryState(QAccessible::State state, ItemWidgetList *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    state.selectable = true;
    state.selected = list->selectionModel()->isSelected(index);
    state.focusable = true;
    state.focused = list->hasFocus() && list->currentIndex() == index;
    if (!list->viewport()->rect().intersects(list->visualRect(index)))
        state.invisible = true;
    if (!(index.flags() & Qt::ItemIsEnabled))
        state.disabled = true;
    return state;
}

QString entryText(ItemWidgetList *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    const QString told = item->data(Qt::AccessibleTextRole).toString();
    return plain(told.isEmpty() ? item->text() : told);
}

// An entry of an ItemWidgetList drawn by a widget: a list item named by its own text, else by
// the texts of the widget's shown labels in reading order, with the widget's controls inside.
// Outside such a list the widget is told as the toolkit tells any widget.
class WidgetEntryAccessible : public WidgetAccessible
{
public:
    explicit WidgetEntryAccessible(QWidget *entry)
        : WidgetAccessible(entry)
    {
    }

    QAccessible::Role role() const override
    {
        return row(nullptr) < 0 ? QAccessibleWidget::role() : QAccessible::ListItem;
    }

    QAccessibleInterface *parent() const override
    {
        ItemWidgetList *list = nullptr;
        if (row(&list) < 0)
            return QAccessibleWidget::parent();
        return QAccessible::queryAccessibleInterface(list);
    }

    QString text(QAccessible::Text t) const override
    {
        ItemWidgetList *list = nullptr;
        const int entry = row(&list);
        if (t != QAccessible::Name || entry < 0 || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString own = entryText(list, entry);
        if (!own.isEmpty())
            return own;
        QList<QLabel *> labels;
        for (QLabel *label : widget()->findChildren<QLabel *>()) {
            if (label->isVisibleTo(widget()) && !plain(label->text()).isEmpty())
                labels << label;
        }
        const auto place = [this](const QLabel *l) { return l->mapTo(widget(), QPoint(0, 0)); };
        std::stable_sort(labels.begin(), labels.end(), [&](const QLabel *a, const QLabel *b) {
            const QPoint pa = place(a), pb = place(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList texts;
        for (const QLabel *label : labels)
            texts << plain(label->text());
        return texts.join(QLatin1Char(' '));
    }

    QAccessible::State state() const override
    {
        ItemWidgetList *list = nullptr;
        const int entry = row(&list);
        const QAccessible::State state = withSize(QAccessibleWidget::state(), widget());
        return entry < 0 ? state : entryState(state, list, entry);
    }

    QStringList actionNames() const override
    {
        const QStringList own = QAccessibleWidget::actionNames();
        return row(nullptr) < 0 ? own : QStringList { pressAction() } + own;
    }

protected:
    void act(const QString &action) override
    {
        ItemWidgetList *list = nullptr;
        const int entry = row(&list);
        if (action == pressAction() && entry >= 0)
            list->pressEntry(entry);
        else
            WidgetAccessible::act(action);
    }

private:
    int row(ItemWidgetList **list) const { return entryRowOf(widget(), list); }
};

// An entry of an ItemWidgetList without a widget: a list item named by its text.
class TextEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TextEntryAccessible(ItemWidgetList *list, const QModelIndex &index)
        : m_list(list)
        , m_index(index)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isValid() const override { return m_list && m_index.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return entryText(m_list, m_index.row());
        if (t == QAccessible::Description)
            return plain(m_index.data(Qt::ToolTipRole).toString());
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_list->visualRect(m_index);
        return QRect(m_list->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        return isValid() ? entryState(state, m_list, m_index.row()) : state;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid() && !blockedByModal(m_list))
            m_list->pressEntry(m_index.row());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int row() const { return m_index.row(); }

private:
    QPointer<ItemWidgetList> m_list;
    QPersistentModelIndex m_index;
};

// An ItemWidgetList: a list whose children are its entries, in order.
class ItemListAccessible : public WidgetAccessible
{
public:
    explicit ItemListAccessible(ItemWidgetList *list)
        : WidgetAccessible(list, QAccessible::List)
    {
    }

    ~ItemListAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_textEntries))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        forgetRemovedEntries();
        if (QWidget *entry = list()->itemWidget(list()->item(index))) {
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(entry);
            if (told && !dynamic_cast<WidgetEntryAccessible *>(told)) {
                // Asked for before the list took it in (while it was built): told as a plain
                // widget then, as the entry it is from now on.
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
                told = QAccessible::queryAccessibleInterface(entry);
            }
            return told;
        }
        const QPersistentModelIndex key(list()->model()->index(index, 0));
        if (const auto found = m_textEntries.constFind(key); found != m_textEntries.cend())
            return QAccessible::accessibleInterface(*found);
        auto *entry = new TextEntryAccessible(list(), key);
        m_textEntries.insert(key, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (auto *text = dynamic_cast<const TextEntryAccessible *>(child))
            return text->isValid() ? text->row() : -1;
        auto *entry = child->object() && child->object()->isWidgetType()
            ? static_cast<QWidget *>(child->object())
            : nullptr;
        ItemWidgetList *owner = nullptr;
        const int row = entry ? entryRowOf(entry, &owner) : -1;
        return owner == list() ? row : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = list()->currentIndex();
        return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    ItemWidgetList *list() const { return static_cast<ItemWidgetList *>(widget()); }

    void forgetRemovedEntries() const
    {
        for (auto it = m_textEntries.begin(); it != m_textEntries.end();) {
            if (it.key().isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_textEntries.erase(it);
        }
    }

    mutable QHash<QPersistentModelIndex, QAccessible::Id> m_textEntries;
};

} // namespace

QAccessibleInterface *AccessibleInterfaces::widgetInterface(
    const QString &className, QObject *object)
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
        if (auto *list = qobject_cast<ItemWidgetList *>(object))
            return new ItemListAccessible(list);
        if (entryRowOf(static_cast<QWidget *>(object), nullptr) >= 0)
            return new WidgetEntryAccessible(static_cast<QWidget *>(object));
    }
    if (className == QLatin1String("QSlider"))
        return new SliderAccessible(static_cast<QSlider *>(object));
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("QDialog"))
        return new DialogAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("QFrame"))
        return new FrameAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void AccessibleInterfaces::showSliderValue(QSlider *slider, const QLabel *label, SliderUnits units)
{
    const bool known = shownValues().contains(slider);
    shownValues().insert(slider, { label, units });
    if (!known) {
        QObject::connect(slider, &QObject::destroyed, [slider] { shownValues().remove(slider); });
    }
}
