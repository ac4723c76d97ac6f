// The MedornG2 information page: the core with the MedornG2 row.
#include "pages/devinfo/WidgetMedornG2DevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Combines worker polling with the fixed block layout in a constant row for the core, where the
// BelornG2 and LodaskG2 rows pair the worker with sections.
constexpr DevInfoRow kMedornG2Row = { .model = "MedornG2",
    .modelId = "07ca3551",
    .videoLabel = "lblMedornG2VideoFormat",
    .audioLabel = "lblMedornG2AudioFormat",
    .poll = DevInfoRow::Poll::Worker,
    .layout = DevInfoRow::Layout::Blocks,
    .debugChannel = true,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = true,
    .minimumHeight = 400,
    .formHeight = 400,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "" };

} // namespace

// The row is in an unnamed namespace, so it is visible only here and the constructor is the one
// place that uses it.
WidgetMedornG2DevInfo::WidgetMedornG2DevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kMedornG2Row, parent, deviceKey)
{
    finishPage();
}

// The device constant and the DevInfo role together name the page being registered.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_MEDORNG2, PageRole::DevInfo, WidgetMedornG2DevInfo,
    new WidgetMedornG2DevInfo(parent, args.deviceKey));
