// The LodaskG2 information page: the core with the LodaskG2 row.
#include "pages/devinfo/WidgetLodaskG2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Feeds the core a constant row with the same polling, layout and 380 heights as BelornG2; apart
// from its names and identifiers it differs only in leaving the maximum height unfixed.
constexpr DevInfoRow kLodaskG2Row = { .model = "LodaskG2",
    .modelId = "07ca2113",
    .videoLabel = "lblLodaskG2VideoFormat",
    .audioLabel = "labelLodaskG2AudioFormat",
    .poll = DevInfoRow::Poll::Worker,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = true,
    .minimumHeight = 380,
    .formHeight = 380,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "LodaskG2 (%1)" };

} // namespace

WidgetLodaskG2DevInfo::WidgetLodaskG2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kLodaskG2Row, parent, deviceKey)
{
    // Each page class makes this call itself, as the last step of its constructor, so a new page
    // copied from this one needs it too.
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LODASKG2, PageRole::DevInfo, WidgetLodaskG2DevInfo,
    new WidgetLodaskG2DevInfo(parent, args.deviceKey));
