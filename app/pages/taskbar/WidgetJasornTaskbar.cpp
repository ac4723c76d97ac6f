// The page bar of the Jasorn.
#include "pages/taskbar/WidgetJasornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_JASORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetJasornTaskbar::WidgetJasornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_JASORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_JASORN, PageRole::Bar, WidgetJasornTaskbar, new WidgetJasornTaskbar(parent));
