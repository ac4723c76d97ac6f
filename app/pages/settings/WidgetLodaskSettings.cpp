// The Lodask settings page: the settings core with the Lodask row.
#include "pages/settings/WidgetLodaskSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kLodaskRow = { .model = "Lodask",
    .type = CORV_DEVICE_LODASK,
    .productId = "07ca1113",
    .form = R::Form::V1,
    .lookup = R::Lookup::Tested,
    .version = R::Version::Ap,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestLodaskFW,
    .fwButton = "btnLodaskFWUpdate",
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
    .feedbackModel = "Lodask" };

} // namespace

WidgetLodaskSettings::WidgetLodaskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kLodaskRow, parent, deviceKey)
{
    // Comes after the core has taken the row, as the last step of construction.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LODASK, PageRole::Settings, WidgetLodaskSettings,
    new WidgetLodaskSettings(parent, args.deviceKey));
