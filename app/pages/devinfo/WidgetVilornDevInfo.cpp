// The Vilorn information page: the core with the Vilorn row.
#include "pages/devinfo/WidgetVilornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Describes a worker-polled card with the VRR part switched on to the shared page core and
// registers the page under its device id. It uses the Sections layout with a minimum and form
// height of 450.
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
    .minimumHeight = 450,
    .formHeight = 450,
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
    // The last construction step: the core holds its row by now, and virtual calls reach this
    // class.
    finishPage();
}

// The expression runs with the factory's parent and args, and takes only the first device key.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_VILORN, PageRole::DevInfo, WidgetVilornDevInfo,
    new WidgetVilornDevInfo(parent, args.deviceKey));
