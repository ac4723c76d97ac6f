// Check box with a word-wrapping label laid over it; the label's clicks toggle the box.
#include "pluginlib/CheckBoxWrapped.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace Corvane {

// Gives a check box a label that can wrap, by laying a QLabel over the whole box and keeping the
// text there. The label turns a mouse release into a clicked signal, which the box answers by
// flipping its checked state. Since the needed height depends on the width, sizeHint measures the
// wrapped text and every resize asks the parent layout to query it again.
CheckBoxWrappedLabel::CheckBoxWrappedLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

CheckBoxWrappedLabel::CheckBoxWrappedLabel(const QString &text, QWidget *parent,
                                           Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

CheckBoxWrappedLabel::~CheckBoxWrappedLabel() = default;

// The event is neither ignored nor handed to QLabel, so it stays accepted and does not travel on
// to the box underneath.
void CheckBoxWrappedLabel::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}

CheckBoxWrapped::CheckBoxWrapped(QWidget *parent) : CheckBoxWrapped(QString(), parent) {}

CheckBoxWrapped::CheckBoxWrapped(const QString &text, QWidget *parent)
    : QCheckBox(parent),
      m_layout(new QHBoxLayout),
      m_label(new CheckBoxWrappedLabel(text, this))
{
    init();
}

// Deleting a child detaches it from its parent, so the QWidget destructor does not delete the
// label a second time.
CheckBoxWrapped::~CheckBoxWrapped()
{
    delete m_label;
    m_label = nullptr;
    // The box owns the installed layout; deleting it here detaches it first.
    delete m_layout;
    m_layout = nullptr;
}

void CheckBoxWrapped::init()
{
    setLayout(m_layout);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    // Without margins the label also covers the indicator, so the text must be indented past it to
    // leave it visible.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);
    m_label->setIndent(indicatorWidth + m_spacing);
    m_label->setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(m_label, &CheckBoxWrappedLabel::clicked, this, &CheckBoxWrapped::labelIsClicked);
}

bool CheckBoxWrapped::isWordWrap() const
{
    return m_label->wordWrap();
}

void CheckBoxWrapped::setWordWrap(bool on)
{
    m_label->setWordWrap(on);
}

// Reads the label, since the text passed to the constructor never reaches QCheckBox. The base
// class text function is not virtual and would not see it.
QString CheckBoxWrapped::text() const
{
    return m_label->text();
}

void CheckBoxWrapped::setText(const QString &text)
{
    m_label->setText(text);
}

// setChecked emits toggled but not the clicked signal of the button.
void CheckBoxWrapped::labelIsClicked()
{
    setChecked(!isChecked());
}

// The width comes from the layout; the height is that of the text wrapped into the label's current
// width right of the indent.
QSize CheckBoxWrapped::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    QRect area = m_label->rect();
    area.setLeft(m_label->indent() + m_spacing);
    const QFontMetrics metrics(m_label->font());
    const QRect bounds = metrics.boundingRect(
        area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_label->text());
    return QSize(base.width(), bounds.height());
}

void CheckBoxWrapped::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    updateGeometry();
}

} // namespace Corvane
