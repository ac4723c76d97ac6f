// The Hilorn information page: the core with the Hilorn row.
#include "pages/devinfo/WidgetHilornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Configures the core through a constant row that shares Belorn's polling, layout, wheel and H264
// choices but adds the one-decimal rate and learnMore. The quality body is 50 taller than
// Belorn's, 150 against 100, and qualityDelta grows by the same 50, from 76 to 126, which keeps
// the difference of 24.
constexpr DevInfoRow kHilornRow = { .model = "Hilorn",
    .modelId = "07ca3513",
    .videoLabel = "labelHilornVideoFormat",
    .audioLabel = "labelHilornAudioFormat",
    .poll = DevInfoRow::Poll::Direct,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = false,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = false,
    .minimumHeight = 500,
    .formHeight = 500,
    .fixedMaximum = true,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "Hilorn (%1)",
    .hdrField = false,
    .fpsOneDecimal = true,
    .wheel = DevInfoRow::Wheel::Controls,
    .quality = DevInfoRow::Quality::H264,
    .qualityTitleKey = "LAB_SCREEN_SETTINGS",
    .qualityBodyHeight = 150,
    .qualityDelta = 126,
    .learnMore = true };

} // namespace

WidgetHilornDevInfo::WidgetHilornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kHilornRow, parent, deviceKey)
{
    // Virtual calls made from here reach this class; during the core's constructor they would stop
    // at DevInfoCore.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_HILORN, PageRole::DevInfo, WidgetHilornDevInfo,
    new WidgetHilornDevInfo(parent, args.deviceKey));
