// The Kelorn information page: the core with the Kelorn row.
#include "pages/devinfo/WidgetKelornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

constexpr DevInfoRow kKelornRow = { "Kelorn", "07ca0531", "labelKelornVideoFormat",
    "labelKelornAudioFormat", DevInfoRow::Poll::Direct, DevInfoRow::Layout::Blocks,
    /*debugChannel*/ true, /*audio*/ false, DevInfoRow::MultiChannel::None, /*vrr*/ false,
    /*usbSpeed*/ false, /*workerFirstPollAlways*/ false, 400, 400, false, 0, 0, 0, "" };

} // namespace

WidgetKelornDevInfo::WidgetKelornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kKelornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_KELORN, PageRole::DevInfo, WidgetKelornDevInfo,
    new WidgetKelornDevInfo(parent, args.deviceKey));
