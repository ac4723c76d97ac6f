// The page bar of the Sitorn.
#include "pages/taskbar/WidgetSitornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_SITORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetSitornTaskbar::WidgetSitornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_SITORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_SITORN, PageRole::Bar, WidgetSitornTaskbar, new WidgetSitornTaskbar(parent));
