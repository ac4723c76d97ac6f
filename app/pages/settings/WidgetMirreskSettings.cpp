// The Mirresk settings page: the settings core with the Mirresk row.
#include "pages/settings/WidgetMirreskSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V2 row without firmware request or button. Its lookup mode is Kept, unlike the
// Dropped of the other V2 rows among these pages, and its version mode is Ap.
constexpr SettingsRow kMirreskRow = { .model = "Mirresk",
    .type = CORV_DEVICE_MIRRESK,
    .productId = "07ca513d",
    .form = R::Form::V2,
    .lookup = R::Lookup::Kept,
    .version = R::Version::Ap,
    .reRead = R::ReRead::None,
    .fwGate = R::FwGate::None,
    .geometry = SettingsGeometries::kVersionOnly,
    .feedbackModel = "Mirresk" };

} // namespace

WidgetMirreskSettings::WidgetMirreskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kMirreskRow, parent, deviceKey)
{
    finishPage();
}

// The device constant has to agree with the row's .type.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_MIRRESK, PageRole::Settings, WidgetMirreskSettings,
    new WidgetMirreskSettings(parent, args.deviceKey));
