// The page bar of the LodaskG2.
#include "pages/taskbar/WidgetLodaskG2Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_LODASKG2; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetLodaskG2Taskbar::WidgetLodaskG2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_LODASKG2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_LODASKG2, PageRole::Bar, WidgetLodaskG2Taskbar, new WidgetLodaskG2Taskbar(parent));
