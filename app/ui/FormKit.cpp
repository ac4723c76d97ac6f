// The helpers every form built in code uses.
#include "ui/FormKit.h"

#include "ui/Palette.h"

#include "wybplatform/Platform.h"
#include "wybplatform/UrlOpener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>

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

void FormKit::openLinksOutside(QLabel *label)
{
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label,
        [](const QString &link) { wyb::platform::Platform::urlOpener().openUrl(QUrl(link)); });
}
