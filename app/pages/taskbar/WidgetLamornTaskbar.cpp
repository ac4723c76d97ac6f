// The page bar of the Lamorn.
#include "pages/taskbar/WidgetLamornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_LAMORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetLamornTaskbar::WidgetLamornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_LAMORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_LAMORN, PageRole::Bar, WidgetLamornTaskbar, new WidgetLamornTaskbar(parent));
