// The page bar of the Yadorn.
#include "pages/taskbar/WidgetYadornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_YADORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetYadornTaskbar::WidgetYadornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_YADORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_YADORN, PageRole::Bar, WidgetYadornTaskbar, new WidgetYadornTaskbar(parent));
