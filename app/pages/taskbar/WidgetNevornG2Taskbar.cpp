// The page bar of the NevornG2.
#include "pages/taskbar/WidgetNevornG2Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_NEVORNG2; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetNevornG2Taskbar::WidgetNevornG2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_NEVORNG2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_NEVORNG2, PageRole::Bar, WidgetNevornG2Taskbar, new WidgetNevornG2Taskbar(parent));
