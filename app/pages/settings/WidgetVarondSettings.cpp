// The Varond settings page: the settings core with the Varond row.
#include "pages/settings/WidgetVarondSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kVarondRow = { "Varond", CORV_DEVICE_VAROND, "Varond", R::Form::V2,
    R::Lookup::Dropped, R::Version::UsbAudioZeroDotted, R::ReRead::None, R::FwGate::None, nullptr,
    nullptr, /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Varond", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetVarondSettings::WidgetVarondSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kVarondRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VAROND, PageRole::Settings, WidgetVarondSettings,
    new WidgetVarondSettings(parent, args.deviceKey));
