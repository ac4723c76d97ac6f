// The Lamorn information page: the core with the Lamorn row.
#include "pages/devinfo/WidgetLamornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

constexpr DevInfoRow kLamornRow = { "Lamorn", "07ca0535", "labelLamornVideoFormat",
    "labelLamornAudioFormat", DevInfoRow::Poll::Worker, DevInfoRow::Layout::Sections,
    /*debugChannel*/ true, /*audio*/ true, DevInfoRow::MultiChannel::None, /*vrr*/ true,
    /*usbSpeed*/ true, /*workerFirstPollAlways*/ false, 1054, 1160, false, 131, 164, 30,
    "Lamorn (%1)" };

} // namespace

WidgetLamornDevInfo::WidgetLamornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kLamornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_LAMORN, PageRole::DevInfo, WidgetLamornDevInfo,
    new WidgetLamornDevInfo(parent, args.deviceKey));
