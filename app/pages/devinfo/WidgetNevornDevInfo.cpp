// The Nevorn information page: the core with the Nevorn row.
#include "pages/devinfo/WidgetNevornDevInfo.h"

#include "catalog/PageFactory.h"

namespace {

constexpr DevInfoRow kNevornRow = { "Nevorn", "07ca0553", "labelNevornVideoFormat",
    "labelNevornAudioFormat", DevInfoRow::Poll::DirectRefetch, DevInfoRow::Layout::Blocks,
    /*debugChannel*/ false, /*audio*/ false, DevInfoRow::MultiChannel::None, /*vrr*/ false,
    /*usbSpeed*/ false, /*workerFirstPollAlways*/ false, 400, 400, false, 0, 0, 0, "" };

} // namespace

WidgetNevornDevInfo::WidgetNevornDevInfo(QWidget *parent, const QString &deviceKey)
    : DevInfoCore(kNevornRow, parent, deviceKey)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORN, PageRole::DevInfo, WidgetNevornDevInfo,
    new WidgetNevornDevInfo(parent, args.deviceKey));
