// The VRR section of the information page.
#include "pages/devinfo/sections/VrrSection.h"

#include "dialogs/DesktopOpen.h"
#include "dialogs/DialogLinks.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/settings/ServiceSettings.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

void VrrSection::build(QWidget *body)
{
    // The audio pages' form numbers its objects further on.
    const bool audioNames = m_ctx.row.audio;
    auto *row = choiceRow(body, "widgetVRRSetting", QRect(24, 14, 541, 24),
        audioNames ? "horizontalLayout_9" : "horizontalLayout_7",
        audioNames ? "label_15" : "label_5", "LAB_AUTO_VRR");
    // Enable is checked from the start and is what a page shows until init() has read the mode.
    m_on = choice(row, "rbVRROn", "LAB_ON");
    m_on->setChecked(true);
    row->addSpacing(60);
    m_off = choice(row, "rbVRROff", "LAB_OFF");
    row->addStretch(1);
    m_info = FormKit::make<QLabel>(
        body, "lblVRRInfo", QRect(24, 65, 518, 24), DevInfoStyle::kWhiteText);
    m_info->setScaledContents(true);
    DesktopOpen::openLinksOutside(m_info);
    if (audioNames)
        m_ctx.text(m_info, "LAB_VRR_SUGGESTION");
}

void VrrSection::init()
{
    // The suggestion does not depend on the card, so it is filled in before the controller is
    // asked.
    update();
    bool on = true;
    // A card without the mode (-2) keeps the form's Enable, the card's own default.
    controller()->getVRRFollowMode(on);
    (on ? m_on : m_off)->setChecked(true);
    // The choice is reported to analytics even when there is no controller to receive it. Both
    // connections below keep their own copy of this lambda, as the local one ends with init().
    const auto send = [this](bool enable) {
        if (controller())
            controller()->setVRRFollowMode(enable);
        analytics(Analytics::VRRDetection, QStringLiteral("Result"),
            enable ? QStringLiteral("On") : QStringLiteral("Off"));
    };
    // clicked() reacts to the user only; the setChecked() above therefore neither writes the mode
    // back nor reports it.
    connect(m_on, &QRadioButton::clicked, this, [send] { send(true); });
    connect(m_off, &QRadioButton::clicked, this, [send] { send(false); });
}

void VrrSection::update()
{
    // The link is inserted through arg(), so the text of every language needs a %1 where the link
    // belongs. The text is built afresh on each call, which lets retranslate() simply call this
    // again.
    m_info->setText(tr2("LAB_VRR_SUGGESTION")
                        .arg(DialogLinks::linkFragment(ServiceSettings::webSiteBaseUrl()
                                + QStringLiteral("/tw/support/faq/1jBZ4P27"),
                            QStringLiteral("FAQ"))));
}
