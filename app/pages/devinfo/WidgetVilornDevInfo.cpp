// The Vilorn information page: the core with the Vilorn row.
#include "pages/devinfo/WidgetVilornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// The three open sections with their titles and 20 px gaps (as on the KelornV2 page); less
// would lay the VRR title over the HDCP switch row.
constexpr int kOpenHeight = 472;

constexpr DevInfoRow kVilornRow = { .model = "Vilorn",
    .modelId = "vid_07ca&pid_0575",
    .videoLabel = "labelVilornVideoFormat",
    .audioLabel = "labelVilornAudioFormat",
    .poll = DevInfoRow::Poll::Worker,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = true,
    .usbSpeed = false,
    .workerFirstPollAlways = true,
    .minimumHeight = kOpenHeight,
    .formHeight = kOpenHeight,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "",
    .hideOccupancy = false,
    .wheel = DevInfoRow::Wheel::None };

} // namespace

WidgetVilornDevInfo::WidgetVilornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kVilornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_VILORN, PageRole::DevInfo, WidgetVilornDevInfo,
    new WidgetVilornDevInfo(parent, args.deviceKey));
