// The DarreskR settings page: the settings core with the DarreskR row.
#include "pages/settings/WidgetDarreskRSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row without firmware request or button. feedbackModel is "DarreskD (R)" while
// model is "DarreskR", so the two texts have to be kept apart, and the id ends in d where the L
// page's ends in e.
constexpr SettingsRow kDarreskRRow = { .model = "DarreskR",
    .type = CORV_DEVICE_DARRESKR,
    .productId = "07ca313d",
    .form = R::Form::V2,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbVideoDotted,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "DarreskD (R)" };

} // namespace

WidgetDarreskRSettings::WidgetDarreskRSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDarreskRRow, parent, deviceKey)
{
    finishPage();
}

// The constant repeats the row's .type and has to match it.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_DARRESKR, PageRole::Settings, WidgetDarreskRSettings,
    new WidgetDarreskRSettings(parent, args.deviceKey));
