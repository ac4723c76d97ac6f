// The page bar of the Hilorn.
#include "pages/taskbar/WidgetHilornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_HILORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetHilornTaskbar::WidgetHilornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_HILORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_HILORN, PageRole::Bar, WidgetHilornTaskbar, new WidgetHilornTaskbar(parent));
