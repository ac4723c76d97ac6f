// The page bar of the Nevorn.
#include "pages/taskbar/WidgetNevornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_NEVORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetNevornTaskbar::WidgetNevornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_NEVORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_NEVORN, PageRole::Bar, WidgetNevornTaskbar, new WidgetNevornTaskbar(parent));
