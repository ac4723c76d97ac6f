// The Varond settings page: the settings core with the Varond row.
#include "pages/settings/WidgetVarondSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row without firmware request or button. productId equals the model name, and the
// version mode is UsbAudioZeroDotted, not the UsbAudioTwoPart of the VarondG2 row.
constexpr SettingsRow kVarondRow = { .model = "Varond",
    .type = CORV_DEVICE_VAROND,
    .productId = "Varond",
    .form = R::Form::V2,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbAudioZeroDotted,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "Varond" };

} // namespace

WidgetVarondSettings::WidgetVarondSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kVarondRow, parent, deviceKey)
{
    finishPage();
}

// The device constant has to match the row's .type.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_VAROND, PageRole::Settings, WidgetVarondSettings,
    new WidgetVarondSettings(parent, args.deviceKey));
