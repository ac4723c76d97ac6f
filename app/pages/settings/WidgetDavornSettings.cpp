// The Davorn settings page: the settings core with the Davorn row.
#include "pages/settings/WidgetDavornSettings.h"

#include "catalog/PageFactory.h"

namespace {

using R = SettingsRow;

// Supplies a V4 row with its own firmware request and button. It differs from the DavornPRO row in
// more than names: the gate is EqualsZeros instead of ContainsZeros, and naAfterTranslate is
// switched on.
constexpr SettingsRow kDavornRow = { .model = "Davorn",
    .type = CORV_DEVICE_DAVORN,
    .productId = "07ca3131",
    .form = R::Form::V4,
    .lookup = R::Lookup::Tested,
    .version = R::Version::ApBlankFree,
    .reRead = R::ReRead::UntilUsable,
    .fwGate = R::FwGate::EqualsZeros,
    .fwRequest = &SoftwareInfoApi::requestLatestDavornFW,
    .fwButton = "btnDavornFWUpdate",
    .ownAppCheck = true,
    .naAfterTranslate = true,
    .geometry = SettingsGeometries::kOwnApplication,
    .feedbackModel = "Davorn" };

} // namespace

WidgetDavornSettings::WidgetDavornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDavornRow, parent, deviceKey)
{
    // Follows the core's constructor, so virtual calls made from here already dispatch to this
    // class.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORN, PageRole::Settings, WidgetDavornSettings,
    new WidgetDavornSettings(parent, args.deviceKey));
