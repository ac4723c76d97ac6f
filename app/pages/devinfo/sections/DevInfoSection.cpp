// One section of the information page.
#include "pages/devinfo/sections/DevInfoSection.h"

#include "catalog/PageFactory.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

namespace {

// Gives the sections of the information page their shared base: pictures decoded ahead, usage
// events and rows of radio choices. choiceRow() lays out the caption and returns the row's layout,
// which choice() then takes to add buttons one by one. Texts given by key are registered in m_ctx,
// so a language change can set them again.
void decodeFirstShownPictures()
{
    for (const char *path : DevInfoStyle::kFirstShownPictures)
        (void)QPixmap(QLatin1String(path)); // kept by the pixmap cache
}

TAVRIN_REGISTER_PAGE_WARMER(decodeFirstShownPictures);

} // namespace

DevInfoSection::DevInfoSection(DevInfoContext &context)
    : QObject(&context.page)
    , m_ctx(context)
{
}

void DevInfoSection::analytics(const QString &event, const QString &key, const QString &value)
{
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(event, { { key, value } });
}

QHBoxLayout *DevInfoSection::choiceRow(QWidget *body, const char *name, const QRect &geometry,
    const char *layoutName, const char *captionName, const char *captionKey)
{
    auto *setting = FormKit::make<QWidget>(body, name, geometry, DevInfoStyle::kRadio);
    auto *row = FormKit::rowLayout(setting, layoutName);
    auto *caption = FormKit::label(
        setting, captionName, {}, Palette::kGreyText, Qt::AlignRight | Qt::AlignVCenter);
    m_ctx.text(caption, captionKey);
    row->addWidget(caption);
    row->addSpacing(60);
    return row;
}

QRadioButton *DevInfoSection::choice(QHBoxLayout *row, const char *name, const char *key)
{
    // The parent is the widget choiceRow() made, so the buttons of one row are siblings and Qt
    // lets just one of them be checked without a button group.
    auto *button = FormKit::control<QRadioButton>(row->parentWidget(), name);
    if (key)
        m_ctx.text(button, key);
    row->addWidget(button);
    return button;
}
