// The Tisond settings page: the settings core with the Tisond row.
#include "pages/settings/WidgetTisondSettings.h"

#include "core/PageFactory.h"

namespace {

using R = SettingsRow;

constexpr SettingsRow kTisondRow = { "Tisond", CORV_DEVICE_TISOND, "MIC Tisond", R::Form::V2,
    R::Lookup::Dropped, R::Version::UsbAudioZeroDotted, R::ReRead::None, R::FwGate::None, nullptr,
    nullptr, /*ownAppCheck*/ false, /*naAfterTranslate*/ false,
    { 816, 700, 110, 370, 380, 81, 0, 0, 479, 170, 136, 676, 766 }, R::ProcessCheck::None,
    R::EdidGate::None, /*edidBound*/ nullptr,
    /*edidRelay*/ false, "Tisond", /*feedbackFromLabel*/ false, /*nameFilter*/ nullptr,
    R::Fetch::Video };

} // namespace

WidgetTisondSettings::WidgetTisondSettings(QWidget *parent, const QString &deviceKey)
    : SettingsPageCore(kTisondRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_TISOND, PageRole::Settings, WidgetTisondSettings,
    new WidgetTisondSettings(parent, args.deviceKey));
