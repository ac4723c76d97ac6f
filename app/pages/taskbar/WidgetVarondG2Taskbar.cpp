// The page bar of the VarondG2.
#include "pages/taskbar/WidgetVarondG2Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_VARONDG2; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetVarondG2Taskbar::WidgetVarondG2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_VARONDG2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_VARONDG2, PageRole::Bar, WidgetVarondG2Taskbar, new WidgetVarondG2Taskbar(parent));
