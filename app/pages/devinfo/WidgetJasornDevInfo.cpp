// The Jasorn information page: the core with the Jasorn row.
#include "pages/devinfo/WidgetJasornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Configures the core for direct polling with a headphone part and the CodecAndQuality variant,
// all through one constant row. Unlike the Belorn and Hilorn rows, the form height exceeds the
// minimum height, 776 against 680, and the maximum is not fixed. qualityDelta again sits 24 below
// the body height: 185 - 24 = 161.
constexpr DevInfoRow kJasornRow = { .model = "Jasorn",
    .modelId = "07ca1515",
    .videoLabel = "labelJasornVideoFormat",
    .audioLabel = "labelJasornAudioFormat",
    .poll = DevInfoRow::Poll::Direct,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = false,
    .minimumHeight = 680,
    .formHeight = 776,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "Jasorn (%1)",
    .hdrField = false,
    .wheel = DevInfoRow::Wheel::Controls,
    .headphone = true,
    .quality = DevInfoRow::Quality::CodecAndQuality,
    .qualityTitleKey = "LAB_SCREEN_SETTINGS",
    .qualityBodyHeight = 185,
    .qualityDelta = 161,
    .learnMore = true };

} // namespace

WidgetJasornDevInfo::WidgetJasornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kJasornRow, parent, deviceKey)
{
    // Comes after the core has taken the row, since the base is constructed before this body runs.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_JASORN, PageRole::DevInfo, WidgetJasornDevInfo,
    new WidgetJasornDevInfo(parent, args.deviceKey));
