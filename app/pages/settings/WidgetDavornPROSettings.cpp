// The DavornPRO settings page: the settings core with the DavornPRO row.
#include "pages/settings/WidgetDavornPROSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V4 row with its own firmware request and button and with ownAppCheck set. The gate is
// ContainsZeros, where the Davorn row has EqualsZeros, and naAfterTranslate is left at its
// default; copying one row over the other would change both.
constexpr SettingsRow kDavornPRORow = { .model = "DavornPRO",
    .type = CORV_DEVICE_DAVORNPRO,
    .productId = "07ca3132",
    .form = R::Form::V4,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApBlankFree,
    .reRead = R::ReRead::UntilUsable,
    .fwGate = R::FwGate::ContainsZeros,
    .fwRequest = &SoftwareInfoApi::requestLatestDavornPROFW,
    .fwButton = "btnDavornPROFWUpdate",
    .ownAppCheck = true,
    .geometry = SettingsGeometries::kOwnApplication,
    .feedbackModel = "DavornPRO" };

} // namespace

WidgetDavornPROSettings::WidgetDavornPROSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDavornPRORow, parent, deviceKey)
{
    // Last step of construction, after the core has received the row.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORNPRO, PageRole::Settings, WidgetDavornPROSettings,
    new WidgetDavornPROSettings(parent, args.deviceKey));
