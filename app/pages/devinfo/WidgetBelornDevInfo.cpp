// The Belorn information page: the core with the Belorn row.
#include "pages/devinfo/WidgetBelornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Describes the card as constant data and hands it to the shared core, so the class adds only its
// constructor. The named initialisers must follow the order in which DevInfoRow declares its
// fields, and a field left out, such as learnMore, takes its default. qualityDelta stays 24 below
// qualityBodyHeight: 100 - 24 = 76.
constexpr DevInfoRow kBelornRow = { .model = "Belorn",
    .modelId = "311",
    .videoLabel = "labelBelornVideoFormat",
    .audioLabel = "labelBelornAudioFormat",
    .poll = DevInfoRow::Poll::Direct,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = false,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = false,
    .minimumHeight = 470,
    .formHeight = 470,
    .fixedMaximum = true,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "Belorn (%1)",
    .hdrField = false,
    .wheel = DevInfoRow::Wheel::Controls,
    .quality = DevInfoRow::Quality::H264,
    .qualityTitleKey = "LAB_VIDEO_SETTINGS",
    .qualityBodyHeight = 100,
    .qualityDelta = 76 };

} // namespace

WidgetBelornDevInfo::WidgetBelornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kBelornRow, parent, deviceKey)
{
    // Runs in the body because the core is fully constructed by then.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_BELORN, PageRole::DevInfo, WidgetBelornDevInfo,
    new WidgetBelornDevInfo(parent, args.deviceKey));
