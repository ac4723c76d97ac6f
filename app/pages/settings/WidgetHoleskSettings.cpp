// The Holesk settings page: the settings core with the Holesk row.
#include "pages/settings/WidgetHoleskSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kHoleskRow = { "Holesk", CORV_DEVICE_HOLESK, "07ca513a", R::Form::V1,
    R::Lookup::Tested, R::Version::Ap, R::ReRead::OnceOnZeros, R::FwGate::None,
    &SoftwareInfoApi::requestLatestHoleskFW, "btnHoleskFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 860, 740, 110, 370, 380, 115, 0, 0, 525, 170, 136, 720, 810 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Holesk", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetHoleskSettings::WidgetHoleskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kHoleskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_HOLESK, PageRole::Settings, WidgetHoleskSettings,
    new WidgetHoleskSettings(parent, args.deviceKey));
