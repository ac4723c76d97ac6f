// The page bar of the KelornV2.
#include "pages/taskbar/WidgetKelornV2Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_KELORNV2; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetKelornV2Taskbar::WidgetKelornV2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_KELORNV2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_KELORNV2, PageRole::Bar, WidgetKelornV2Taskbar, new WidgetKelornV2Taskbar(parent));
