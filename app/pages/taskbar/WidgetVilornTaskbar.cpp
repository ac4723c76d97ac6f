// The page bar of the Vilorn.
#include "pages/taskbar/WidgetVilornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_VILORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetVilornTaskbar::WidgetVilornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_VILORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_VILORN, PageRole::Bar, WidgetVilornTaskbar, new WidgetVilornTaskbar(parent));
