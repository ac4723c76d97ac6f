// The Davorn settings page: the settings core with the Davorn row.
#include "pages/settings/WidgetDavornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kDavornRow = { "Davorn", CORV_DEVICE_DAVORN, "07ca3131", R::Form::V4,
    R::Lookup::Tested, R::Version::ApBlankFree, R::ReRead::UntilUsable, R::FwGate::EqualsZeros,
    &SoftwareInfoApi::requestLatestDavornFW, "btnDavornFWUpdate", /*ownAppCheck*/ true,
    /*naAfterTranslate*/ true, { 630, 0, 0, 148, 173, 115, 0, 0, 313, 164, 130, 502, 593 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Davorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetDavornSettings::WidgetDavornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDavornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORN, PageRole::Settings, WidgetDavornSettings,
    new WidgetDavornSettings(parent, args.deviceKey));
