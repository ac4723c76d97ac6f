// The Davorn settings page: the settings core with the Davorn row.
#include "pages/settings/WidgetDavornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kDavornRow = { .model = "Davorn",
    .type = CORV_DEVICE_DAVORN,
    .productId = "07ca3131",
    .form = R::Form::V4,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApBlankFree,
    .reRead = R::ReRead::UntilUsable,
    .fwGate = R::FwGate::EqualsZeros,
    .fwRequest = &SoftwareInfoApi::requestLatestDavornFW,
    .fwButton = "btnDavornFWUpdate",
    .ownAppCheck = true,
    .naAfterTranslate = true,
    .geometry = { .contentHeight = 630,
        .minimumHeight = 0,
        .shiftUp = 0,
        .softwareHeight = 148,
        .hardwareY = 173,
        .hardwareHeight = 115,
        .helpY = 313,
        .helpHeight = 164,
        .feedbackY = 130,
        .uecY = 502,
        .copyrightY = 593 },
    .feedbackModel = "Davorn" };

} // namespace

WidgetDavornSettings::WidgetDavornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDavornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORN, PageRole::Settings, WidgetDavornSettings,
    new WidgetDavornSettings(parent, args.deviceKey));
