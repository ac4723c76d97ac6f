// The Fenesk settings page: the settings core with the Fenesk row.
#include "pages/settings/WidgetFeneskSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kFeneskRow = { "Fenesk", CORV_DEVICE_FENESK, "07ca315a", R::Form::V1,
    R::Lookup::Tested, R::Version::UsbVideoDottedLabel, R::ReRead::None, R::FwGate::None,
    &SoftwareInfoApi::requestLatestFeneskFW, "btnFeneskFWUpdate", /*ownAppCheck*/ false,
    /*naAfterTranslate*/ false, { 860, 740, 110, 370, 380, 115, 0, 0, 525, 170, 136, 720, 810 },
    R::ProcessCheck::None, R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Fenesk", /*feedbackFromLabel*/ true, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetFeneskSettings::WidgetFeneskSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kFeneskRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_FENESK, PageRole::Settings, WidgetFeneskSettings,
    new WidgetFeneskSettings(parent, args.deviceKey));
