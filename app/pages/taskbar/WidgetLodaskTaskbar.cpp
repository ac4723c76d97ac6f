// The page bar of the Lodask.
#include "pages/taskbar/WidgetLodaskTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_LODASK; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetLodaskTaskbar::WidgetLodaskTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_LODASK, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_LODASK, PageRole::Bar, WidgetLodaskTaskbar, new WidgetLodaskTaskbar(parent));
