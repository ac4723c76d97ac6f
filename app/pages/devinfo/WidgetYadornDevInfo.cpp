// The Yadorn information page: the core with the Yadorn row.
#include "pages/devinfo/WidgetYadornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Describes the multi-port card to the shared page core and registers the page under its device
// id. Unlike a single-key page, it hands the core a second device key as well.
constexpr DevInfoRow kYadornRow = { .model = "Yadorn",
    .modelId = "31de6946",
    .videoLabel = "",
    .audioLabel = "",
    .poll = DevInfoRow::Poll::Worker,
    .layout = DevInfoRow::Layout::Sections,
    .debugChannel = false,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = false,
    .minimumHeight = 450,
    .formHeight = 600,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "",
    .wheel = DevInfoRow::Wheel::None,
    .formHdcpOn = true,
    .multiPort = true };

} // namespace

// Both keys are passed on unchanged; nothing here checks whether the second one is empty.
WidgetYadornDevInfo::WidgetYadornDevInfo(
    QWidget *parent, const QString &deviceKey, const QString &secondKey)
    : DevInfoCore(kYadornRow, parent, deviceKey, secondKey)
{
    finishPage();
}

// The performance page registers the same device id with another PageRole, so the role tells the
// two apart.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_YADORN, PageRole::DevInfo, WidgetYadornDevInfo,
    new WidgetYadornDevInfo(parent, args.deviceKey, args.secondKey));
