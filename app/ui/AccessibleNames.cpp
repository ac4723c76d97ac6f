// Accessible names derived from the visible texts next to each control.
#include "ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <climits>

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

// The title of the section a collapse or expand toggle belongs to.
QString sectionTitle(QWidget *root, const QString &toggleName)
{
    static const QRegularExpression toggle(QStringLiteral("^ckbExpand(Down)?(.+)$"));
    const auto match = toggle.match(toggleName);
    if (!match.hasMatch())
        return {};
    auto *title
        = root->findChild<QWidget *>(QStringLiteral("widget%1Title").arg(match.captured(2)));
    if (!title)
        return {};
    for (QLabel *label : title->findChildren<QLabel *>()) {
        const QString text = plain(label->text());
        if (!text.isEmpty())
            return text;
    }
    return {};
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

// A window's name: its title, or where the title is the form's placeholder ("Dialog",
// "Form") the title drawn in its own title bar.
QString windowName(QWidget *window)
{
    const QString title = plain(window->windowTitle());
    if (!title.isEmpty() && title != QLatin1String("Dialog") && title != QLatin1String("Form"))
        return title;
    static const QRegularExpression titleLabel(
        QStringLiteral("^(label|lbl)(Dialog)?Title$"), QRegularExpression::CaseInsensitiveOption);
    for (QLabel *label : window->findChildren<QLabel *>(titleLabel)) {
        const QString text = plain(label->text());
        if (!text.isEmpty())
            return text;
    }
    return title;
}

QString derivedName(QWidget *root, QWidget *w)
{
    if (w->isWindow())
        return windowName(w);
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString glyph = titleBarButton(button);
        if (!glyph.isEmpty())
            return glyph;
        const QString section = sectionTitle(root, w->objectName());
        if (!section.isEmpty())
            return section;
        if (!w->toolTip().isEmpty())
            return plain(w->toolTip());
        const QString text = button->text();
        if ((qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            && text.trimmed() != text && !text.trimmed().isEmpty())
            return plain(text);
        if (text.trimmed().isEmpty()) {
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
        return {};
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

} // namespace

namespace {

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

void AccessibleNames::refreshWindowsOnShow()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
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
        const QString text = derivedName(root, w);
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
