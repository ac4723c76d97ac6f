// The DavornPRO settings page: the settings core with the DavornPRO row.
#include "pages/settings/WidgetDavornPROSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kDavornPRORow = { "DavornPRO", CORV_DEVICE_DAVORNPRO, "07ca3132", R::Form::V4,
    R::Lookup::Tested, R::Version::ApBlankFree, R::ReRead::UntilUsable, R::FwGate::ContainsZeros,
    &SoftwareInfoApi::requestLatestDavornPROFW, "btnDavornPROFWUpdate", /*ownAppCheck*/ true,
    /*naAfterTranslate*/ false, { 630, 0, 0, 148, 173, 115, 0, 0, 313, 164, 130, 502, 593 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "DavornPRO", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetDavornPROSettings::WidgetDavornPROSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kDavornPRORow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORNPRO, PageRole::Settings, WidgetDavornPROSettings,
    new WidgetDavornPROSettings(parent, args.deviceKey));
