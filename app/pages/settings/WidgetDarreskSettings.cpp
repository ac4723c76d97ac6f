// The Darresk settings page: the settings core with the Darresk row.
#include "pages/settings/WidgetDarreskSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row without firmware request or button. Its version mode is UsbVideoZeroDotted,
// whereas the L and R pages use UsbVideoDotted, so the three rows are not interchangeable beyond
// their names and ids.
constexpr SettingsRow kDarreskRow = { .model = "Darresk",
    .type = CORV_DEVICE_DARRESK,
    .productId = "07ca313a",
    .form = R::Form::V2,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbVideoZeroDotted,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "Darresk" };

} // namespace

WidgetDarreskSettings::WidgetDarreskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDarreskRow, parent, deviceKey)
{
    // Called from the body because the core must be fully constructed first.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DARRESK, PageRole::Settings, WidgetDarreskSettings,
    new WidgetDarreskSettings(parent, args.deviceKey));
