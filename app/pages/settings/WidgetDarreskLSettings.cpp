// The DarreskL settings page: the settings core with the DarreskL row.
#include "pages/settings/WidgetDarreskLSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row without firmware request or button. feedbackModel is "DarreskD (L)" while
// model is "DarreskL", so neither text can stand in for the other; the id differs from the R
// page's in its last digit.
constexpr SettingsRow kDarreskLRow = { .model = "DarreskL",
    .type = CORV_DEVICE_DARRESKL,
    .productId = "07ca313e",
    .form = R::Form::V2,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbVideoDotted,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "DarreskD (L)" };

} // namespace

WidgetDarreskLSettings::WidgetDarreskLSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDarreskLRow, parent, deviceKey)
{
    finishPage();
}

// Registered under the same device constant as the row's .type; change both together.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_DARRESKL, PageRole::Settings, WidgetDarreskLSettings,
    new WidgetDarreskLSettings(parent, args.deviceKey));
