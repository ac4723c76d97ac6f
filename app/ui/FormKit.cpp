// The helpers every form built in code uses.
#include "ui/FormKit.h"

#include "ui/Palette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>

namespace {

// The style sheet the form gave `widget`, kept aside the first time a caption of it is fitted.
QString formStyleOf(QWidget *widget)
{
    QVariant base = widget->property("fitBaseStyle");
    if (!base.isValid()) {
        base = widget->styleSheet();
        widget->setProperty("fitBaseStyle", base);
    }
    return base.toString();
}

// Keeps a label's picture within the label: the picture as loaded while it fits, else drawn
// from its source at the largest size that fits, at the label's pixel density.
class PictureFit : public QObject
{
public:
    static constexpr char kName[] = "tavrinPictureFit";

    explicit PictureFit(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(QLatin1String(kName));
        label->installEventFilter(this);
    }

    void show(const QString &path)
    {
        m_path = path;
        m_source = path.isEmpty() ? QPixmap() : QPixmap(path);
        fit(true);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Resize)
            fit(false);
        return false;
    }

private:
    // The room the label gives a picture: its contents once it has a size of its own (set by
    // the form or its layout), else as much as its largest size allows.
    QSize room() const
    {
        if (m_label->testAttribute(Qt::WA_Resized))
            return m_label->contentsRect().size();
        return m_label->maximumSize().shrunkBy(m_label->contentsMargins());
    }

    void fit(bool force)
    {
        const QSize space = room();
        // A label given other contents since keeps them.
        if (!force && (space == m_fittedRoom || m_label->pixmap().cacheKey() != m_shown))
            return;
        m_fittedRoom = space;
        const QSize natural = m_source.deviceIndependentSize().toSize();
        if (m_label->hasScaledContents() || m_source.isNull()
            || (natural.width() <= space.width() && natural.height() <= space.height())) {
            m_label->setPixmap(m_source);
        } else {
            const QSize size = natural.scaled(space.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
            m_label->setPixmap(QIcon(m_path).pixmap(size, m_label->devicePixelRatio()));
        }
        m_shown = m_label->pixmap().cacheKey();
    }

    QLabel *m_label;
    QString m_path;
    QPixmap m_source;
    QSize m_fittedRoom; // the room the shown picture was chosen for
    qint64 m_shown = 0; // the shown picture
};

// Hands a wheel event over an unfocused control on to the page that scrolls it.
class WheelToPage : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // Not accepted, so the application offers it to the parents, the scroll area among them.
        event->ignore();
        return true;
    }
};

// Scrolls a page to its ends by Home and End while it has the focus: its scroll area steps by
// lines and pages only, and leaves these keys to its window.
class KeysToEnds : public QObject
{
public:
    static constexpr char kName[] = "tavrinKeysToEnds";

    explicit KeysToEnds(QScrollArea *page)
        : QObject(page)
        , m_page(page)
    {
        setObjectName(QLatin1String(kName));
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_page || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) != Qt::NoModifier)
            return false;
        QScrollBar *bar = m_page->verticalScrollBar();
        if (key->key() == Qt::Key_Home)
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        else if (key->key() == Qt::Key_End)
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
        else
            return false;
        return true;
    }

private:
    QScrollArea *m_page;
};

} // namespace

void FormKit::scrollByKeyboard(QScrollArea *page)
{
    // By tab only: a click on a caption or the ground of the form must leave the keyboard in
    // the field being typed in.
    page->setFocusPolicy(Qt::TabFocus);
    if (!page->findChild<QObject *>(QLatin1String(KeysToEnds::kName), Qt::FindDirectChildrenOnly))
        new KeysToEnds(page);
}

void FormKit::leaveWheelToPage(QScrollArea *page)
{
    if (!page->widget())
        return;
    for (QComboBox *combo : page->widget()->findChildren<QComboBox *>())
        leaveWheelWhenUnfocused(combo);
}

void FormKit::leaveWheelWhenUnfocused(QWidget *control)
{
    // Qt hands the focus to a control that takes it from the wheel (Qt::WheelFocus, the default
    // of combo and spin boxes) before any filter sees the wheel, so such a control would always
    // have the focus by the time the filter asks. It keeps tab and click focus.
    constexpr int kFocusFromWheel = Qt::WheelFocus & ~Qt::StrongFocus;
    control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~kFocusFromWheel));
    control->installEventFilter(new WheelToPage(control));
}

QLabel *FormKit::label(QWidget *parent, const char *name, const QRect &geometry,
    QAnyStringView style, Qt::Alignment align)
{
    auto *l = make<QLabel>(parent, name, geometry, style);
    l->setAlignment(align);
    return l;
}

QFrame *FormKit::rule(QWidget *parent, const char *name, const QRect &geometry, QFrame::Shape shape,
    QFrame::Shadow shadow)
{
    auto *line = make<QFrame>(parent, name, geometry, Palette::kAccentRule);
    line->setFrameShape(shape);
    line->setFrameShadow(shadow);
    return line;
}

QHBoxLayout *FormKit::rowLayout(QWidget *parent, const char *name)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void FormKit::setCheckedQuietly(QAbstractButton *button, bool checked)
{
    const bool blocked = button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(blocked);
}

void FormKit::setPicture(QLabel *label, const QString &path)
{
    auto *fit = static_cast<PictureFit *>(
        label->findChild<QObject *>(QLatin1String(PictureFit::kName), Qt::FindDirectChildrenOnly));
    if (!fit)
        fit = new PictureFit(label);
    label->setProperty("imagePath", path);
    fit->show(path);
}

int FormKit::formFontPixels(QWidget *widget)
{
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("font-size:(\\d+)px")).match(formStyleOf(widget));
    return size.hasMatch() ? size.captured(1).toInt() : 13;
}

void FormKit::setCaptionPixels(QWidget *widget, int px)
{
    QString style = formStyleOf(widget);
    if (px < formFontPixels(widget)) {
        // A sheet of bare declarations takes one more; a sheet of rules, one more rule.
        if (style.contains(QLatin1Char('{'))) {
            style += QStringLiteral("%1{font-size:%2px;}")
                         .arg(QLatin1String(widget->metaObject()->className()))
                         .arg(px);
        } else {
            style += QStringLiteral(";font-size:%1px;").arg(px);
        }
    }
    if (style != widget->styleSheet())
        widget->setStyleSheet(style);
}

void FormKit::fitRow(QWidget *row)
{
    // What the row holds besides its captions, and the widest fixed gap between two items. A
    // stretch asks for no room of its own: the layout gives it what the items leave over.
    QList<QWidget *> captions;
    QList<int> stretches; // layout indices
    QLayout *layout = row->layout();
    const QMargins margins = layout->contentsMargins();
    int others = margins.left() + margins.right();
    int gap = 0;
    int items = 0;
    int top = 0;
    int firstShown = -1, lastShown = -1;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        ++items;
        if (QSpacerItem *spacer = item->spacerItem()) {
            if (spacer->expandingDirections() & Qt::Horizontal) {
                stretches << i;
            } else {
                others += spacer->sizeHint().width();
                gap = qMax(gap, spacer->sizeHint().width());
            }
        } else if (QWidget *widget = item->widget()) {
            if (!widget->isHidden()) {
                lastShown = i;
                if (firstShown < 0)
                    firstShown = i;
            }
            auto *label = qobject_cast<QLabel *>(widget);
            const bool fixed = widget->minimumWidth() == widget->maximumWidth();
            if (!fixed
                && ((label && !label->text().isEmpty()) || qobject_cast<QRadioButton *>(widget))) {
                captions << widget;
                top = qMax(top, formFontPixels(widget));
            } else {
                others += qBound(
                    widget->minimumWidth(), widget->sizeHint().width(), widget->maximumWidth());
            }
        }
    }
    others += qMax(0, layout->spacing()) * qMax(0, items - 1);
    for (int px = top;; --px) {
        int need = others;
        bool withinBounds = true;
        for (QWidget *caption : captions) {
            setCaptionPixels(caption, qMin(px, formFontPixels(caption)));
            caption->ensurePolished();
            const int asked = qMax(caption->minimumWidth(), caption->sizeHint().width());
            need += asked;
            withinBounds = withinBounds && asked <= caption->maximumWidth();
        }
        // What counts is the width the layout gives: it may still squeeze a caption toward
        // its minimum width to keep a stretch's asked width, and it shares the spare room
        // among all its stretches, those at the row's ends included. A stretch between two
        // items keeps the widest fixed gap at the least, so the two never touch.
        layout->invalidate();
        layout->activate();
        for (QWidget *caption : captions)
            withinBounds = withinBounds
                && (caption->isHidden() || caption->width() >= caption->sizeHint().width());
        for (int i : stretches) {
            if (i > firstShown && i < lastShown)
                withinBounds = withinBounds && layout->itemAt(i)->geometry().width() >= gap;
        }
        if ((need <= row->width() && withinBounds) || px <= kSmallestCaptionPixels)
            break;
    }
}

void FormKit::fitWrapped(QLabel *label)
{
    label->ensurePolished();
    const QMargins margins = label->contentsMargins();
    const int width = (label->minimumWidth() > 0 ? label->minimumWidth() : label->width())
        - margins.left() - margins.right() - 2 * label->margin();
    const int height
        = (label->maximumHeight() < QWIDGETSIZE_MAX ? label->maximumHeight() : label->height())
        - margins.top() - margins.bottom() - 2 * label->margin();
    int px = formFontPixels(label);
    for (; px > kSmallestCaptionPixels; --px) {
        QFont font = label->font();
        font.setPixelSize(px);
        const QRect used = QFontMetrics(font).boundingRect(
            QRect(0, 0, width, 100000), Qt::TextWordWrap | label->alignment(), label->text());
        if (used.height() <= height)
            break;
    }
    setCaptionPixels(label, px);
}
