// The page bar of the BelornG2.
#include "pages/taskbar/WidgetBelornG2Taskbar.h"

#include "catalog/PageFactory.h"

// Passes the BelornG2 type to the bar core, then sets the texts under this class's own name.
WidgetBelornG2Taskbar::WidgetBelornG2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_BELORNG2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_BELORNG2, PageRole::Bar, WidgetBelornG2Taskbar, new WidgetBelornG2Taskbar(parent));
