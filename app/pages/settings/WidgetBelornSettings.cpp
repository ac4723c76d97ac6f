// The Belorn settings page: the settings core with the Belorn row.
#include "pages/settings/WidgetBelornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies the Belorn values the shared core is driven by; the class adds only a constructor. The
// geometry is written out here: hardware starts at 380 and, 115 high, ends at 495; help runs from
// 535 to 705, ahead of uecY at 735. A taller section means moving the values after it.
constexpr SettingsRow kBelornRow = { .model = "Belorn",
    .type = CORV_DEVICE_BELORN,
    .productId = "311",
    .form = R::Form::V1,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApMain,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestBelornFW,
    .fwButton = "btnBelornFWUpdate",
    .geometry = { .contentHeight = 870,
        .minimumHeight = 760,
        .shiftUp = 110,
        .softwareHeight = 370,
        .hardwareY = 380,
        .hardwareHeight = 115,
        .helpY = 535,
        .helpHeight = 170,
        .feedbackY = 136,
        .uecY = 735,
        .copyrightY = 830 },
    .feedbackModel = "Belorn" };

} // namespace

WidgetBelornSettings::WidgetBelornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kBelornRow, parent, deviceKey)
{
    // Runs once the core is built, so virtual calls made from here reach this class.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_BELORN, PageRole::Settings, WidgetBelornSettings,
    new WidgetBelornSettings(parent, args.deviceKey));
