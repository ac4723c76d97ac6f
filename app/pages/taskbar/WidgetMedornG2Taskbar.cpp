// The page bar of the MedornG2.
#include "pages/taskbar/WidgetMedornG2Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_MEDORNG2; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetMedornG2Taskbar::WidgetMedornG2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_MEDORNG2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_MEDORNG2, PageRole::Bar, WidgetMedornG2Taskbar, new WidgetMedornG2Taskbar(parent));
