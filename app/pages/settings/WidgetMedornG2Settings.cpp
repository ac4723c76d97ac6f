// The MedornG2 settings page: the settings core with the MedornG2 row.
#include "pages/settings/WidgetMedornG2Settings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kMedornG2Row = { .model = "MedornG2",
    .type = CORV_DEVICE_MEDORNG2,
    .productId = "07ca3551",
    .form = R::Form::V3,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApSub,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .fwRequest = &SoftwareInfoApi::requestLatestMedornG2FW,
    .fwButton = "btnMedornG2FWUpdate",
    .geometry = { .contentHeight = 970,
        .minimumHeight = 870,
        .shiftUp = 110,
        .softwareHeight = 370,
        .hardwareY = 380,
        .hardwareHeight = 115,
        .troubleY = 525,
        .troubleHeight = 73,
        .helpY = 635,
        .helpHeight = 170,
        .feedbackY = 136,
        .uecY = 835,
        .copyrightY = 930 },
    .processCheck = R::ProcessCheck::Telvaro4OrOstrelle,
    .feedbackModel = "MedornG2" };

} // namespace

WidgetMedornG2Settings::WidgetMedornG2Settings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kMedornG2Row, parent, deviceKey)
{
    // Runs after the core's constructor, when this class's overrides are in force.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_MEDORNG2, PageRole::Settings, WidgetMedornG2Settings,
    new WidgetMedornG2Settings(parent, args.deviceKey));
