// The Hilorn settings page: the settings core with the Hilorn row.
#include "pages/settings/WidgetHilornSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kHilornRow = { "Hilorn", CORV_DEVICE_HILORN, "07ca3513", R::Form::V1,
    R::Lookup::Tested, R::Version::ApMain, R::ReRead::OnceOnZeros, R::FwGate::None,
    &SoftwareInfoApi::requestLatestHilornFW, "btnHilornFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 860, 740, 110, 370, 380, 115, 0, 0, 525, 170, 136, 720, 810 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Hilorn", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetHilornSettings::WidgetHilornSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kHilornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_HILORN, PageRole::Settings, WidgetHilornSettings,
    new WidgetHilornSettings(parent, args.deviceKey));
