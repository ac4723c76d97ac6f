// The Bolesk settings page: the settings core with the Bolesk row.
#include "pages/settings/WidgetBoleskSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row, which names neither a firmware request nor a firmware button; the fields left
// out take the defaults of SettingsRow. The initialisers must stay in the order in which
// SettingsRow declares its members.
constexpr SettingsRow kBoleskRow = { .model = "Bolesk",
    .type = CORV_DEVICE_BOLESK,
    .productId = "07ca310b",
    .form = R::Form::V2,
    .lookup = R::Lookup::Dropped,
    .version = R::Version::UsbVideoZeroDotted,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "Bolesk" };

} // namespace

WidgetBoleskSettings::WidgetBoleskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kBoleskRow, parent, deviceKey)
{
    finishPage();
}

// The device constant here must stay equal to the row's .type.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_BOLESK, PageRole::Settings, WidgetBoleskSettings,
    new WidgetBoleskSettings(parent, args.deviceKey));
