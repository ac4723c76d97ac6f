// The DavornPRO information page: the core with the DavornPRO row.
#include "pages/devinfo/WidgetDavornPRODevInfo.h"

#include "catalog/PageFactory.h"

namespace {

// Reduces the core page to its HDCP layout through a constant row; the constructor passes the row
// on and then finishes the page.
constexpr DevInfoRow kDavornPRORow = { .model = "DavornPRO",
    .modelId = "07ca3132",
    .videoLabel = "",
    .audioLabel = "",
    .poll = DevInfoRow::Poll::Direct,
    .layout = DevInfoRow::Layout::HdcpOnly,
    .debugChannel = false,
    .audio = false,
    .multiChannel = DevInfoRow::MultiChannel::None,
    .vrr = false,
    .usbSpeed = false,
    .workerFirstPollAlways = false,
    .minimumHeight = 400,
    .formHeight = 400,
    .fixedMaximum = false,
    .closeLineinSpaces = 0,
    .multiChannelInfoY = 0,
    .multiChannelInfoHeight = 0,
    .analyticsValue = "",
    .wheel = DevInfoRow::Wheel::None };

} // namespace

// The core receives the whole row at construction, so a setting has to be in the row and cannot be
// assigned in the body.
WidgetDavornPRODevInfo::WidgetDavornPRODevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kDavornPRORow, parent, deviceKey)
{
    finishPage();
}

// The parent and args names in the creation expression come from the macro, as nothing in this
// scope declares them.
TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORNPRO, PageRole::DevInfo, WidgetDavornPRODevInfo,
    new WidgetDavornPRODevInfo(parent, args.deviceKey));
