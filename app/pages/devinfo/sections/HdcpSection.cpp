// The HDCP section of the information page.
#include "pages/devinfo/sections/HdcpSection.h"

#include "dialogs/DesktopOpen.h"
#include "dialogs/DialogLinks.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/settings/ServiceSettings.h"
#include "ui/AccessibleNames.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

QString sourceValue(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("iPhone/iPad/Android");
    case 2:
        return QStringLiteral("Switch/Xbox Series X | S");
    case 3:
        return QStringLiteral("Other");
    default:
        return QStringLiteral("PS4/PS5(Default)");
    }
}

} // namespace

void HdcpSection::build(QWidget *body, int top, const char *captionName, const char *rowLayoutName)
{
    // The rows sit 14 px below the block's top on the sectioned forms and under the title
    // line on the block forms; the suggestion and the switch keep their distance below.
    const bool blocks = m_ctx.row.layout != DevInfoRow::Layout::Sections;
    auto *source = FormKit::make<QWidget>(
        body, "widgetSourceDevice", QRect(24, top, blocks ? 566 : 518, 26));
    auto *sourceRow = FormKit::rowLayout(source, rowLayoutName);
    auto *caption = FormKit::make<QLabel>(source, captionName, {}, Palette::kText);
    m_ctx.text(caption, "LAB_VIDEO_AUDIO_SOURCE_DEVICE");
    sourceRow->addWidget(caption);
    sourceRow->addSpacing(20);
    m_source = FormKit::make<QComboBox>(source, "cbSourceDevice");
    m_source->setMinimumSize(225, 26);
    m_source->setFocusPolicy(Qt::NoFocus);
    m_source->setFrame(false);
    m_source->setStyleSheet(QLatin1String(DevInfoStyle::kCombo));
    for (int i = 0; i < 4; ++i)
        m_source->addItem(QString());
    sourceRow->addWidget(m_source);
    sourceRow->addStretch(1);

    m_info = FormKit::make<QLabel>(
        body, "lblHdcpInfo", QRect(24, blocks ? 88 : 65, 518, 60), DevInfoStyle::kWhiteText);
    DesktopOpen::openLinksOutside(m_info);

    auto *settingRow = choiceRow(body, "widgetHDCPSetting", QRect(24, blocks ? 160 : 137, 541, 24),
        "horizontalLayout", "label_3", "LAB_SOFTWARE_SETTING");
    m_on = choice(settingRow, "rbHDCPOn");
    settingRow->addSpacing(60);
    m_off = choice(settingRow, "rbHDCPOff");
    (m_ctx.row.formHdcpOn ? m_on : m_off)->setChecked(true);
    settingRow->addStretch(1);

    if (blocks)
        addInfoButton(body);
}

void HdcpSection::addInfoButton(QWidget *parent)
{
    auto *info = FormKit::make<QPushButton>(
        parent, "btnHdcpInfo", QRect(542, 0, 24, 24), DevInfoStyle::kInfoButton);
    info->setFocusPolicy(Qt::NoFocus);
    m_ctx.toolTip(info, "LAB_HDCP_FUNCTION_INFO");
}

void HdcpSection::init()
{
    update(0);
    m_source->setView(new QListView(m_source));
    connect(m_source, &QComboBox::currentIndexChanged, this, &HdcpSection::update);
    bool on = false;
    controller()->getHDCPMode(on); // a failed read leaves Off, the safe guess
    (on ? m_on : m_off)->setChecked(true);
    const auto send = [this](bool enable) {
        // Without a device there is nothing to switch, and nothing to report either.
        if (!controller())
            return;
        controller()->setHDCPMode(enable);
        analytics(Analytics::HdcpDetection, QStringLiteral("Result"),
            enable ? QStringLiteral("On") : QStringLiteral("Off"));
    };
    connect(m_on, &QRadioButton::clicked, this, [send] { send(true); });
    connect(m_off, &QRadioButton::clicked, this, [send] { send(false); });
}

void HdcpSection::update(int index)
{
    showAdvice(index);
    const QString source = sourceValue(index);
    analytics(Analytics::HdcpVideoAudioSource, QStringLiteral("Result"), source);
    analytics(Analytics::HdcpXSource, QStringLiteral("Result"),
        source + QStringLiteral(" X ")
            + (m_on->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF")));
}

void HdcpSection::showAdvice(int index)
{
    static const char *const suggestions[]
        = { "LAB_PS4_PS5_SUGGESTION", "LAB_IPHONE_IPAD_ANDROID_SUGGESTION",
              "LAB_XBOX_SWITCH_SUGGESTION", "LAB_OTHER_DEVICE_SUGGESTION" };
    static const char *const onKeys[]
        = { "LAB_ON", "LAB_ON", "LAB_ON_SUGGESTION", "LAB_ON_SUGGESTION" };
    static const char *const offKeys[] = { "LAB_OFF", "LAB_OFF_SUGGESTION", "LAB_OFF", "LAB_OFF" };
    if (index >= 0 && index < 4) {
        const QString link = DialogLinks::linkFragment(
            ServiceSettings::webSiteBaseUrl() + QStringLiteral("/BVqe80"), QStringLiteral("HDCP"));
        m_on->setText(tr2(onKeys[index]));
        m_off->setText(tr2(offKeys[index]));
        m_info->setText(tr2(suggestions[index]).arg(link));
        // The captions name the buttons for a screen reader, which is told the new ones at once
        // rather than at the form's next translation.
        AccessibleNames::refresh(m_on);
        AccessibleNames::refresh(m_off);
    }
}

void HdcpSection::resetTexts()
{
    m_on->setText(QString());
    m_off->setText(QString());
    m_info->setText(QString());
    static const char *const items[]
        = { "LAB_PS4_PS5", "LAB_IPHONE_IPAD_ANDROID", "LAB_XBOX_SWITCH", "LAB_OTHER" };
    for (int i = 0; i < 4; ++i)
        m_source->setItemText(i, tr2(items[i]));
    // The form's retranslation ends on the first item, as a freshly built form does.
    m_source->setCurrentIndex(0);
}

// The form's texts end on the first source: a switch keeps the user's choice and reports none,
// since nobody chose anything.
void HdcpSection::retranslate()
{
    const int index = m_source->currentIndex();
    {
        const QSignalBlocker blocker(m_source);
        resetTexts();
        m_source->setCurrentIndex(index);
    }
    showAdvice(index);
}
