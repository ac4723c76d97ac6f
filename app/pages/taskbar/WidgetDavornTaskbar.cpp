// The page bar of the Davorn.
#include "pages/taskbar/WidgetDavornTaskbar.h"

#include "catalog/PageFactory.h"

// Ties the Davorn type to the bar core and registers a factory expression that passes the parent.
WidgetDavornTaskbar::WidgetDavornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_DAVORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_DAVORN, PageRole::Bar, WidgetDavornTaskbar, new WidgetDavornTaskbar(parent));
