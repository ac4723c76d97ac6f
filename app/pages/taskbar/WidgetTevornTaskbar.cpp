// The page bar of the Tevorn.
#include "pages/taskbar/WidgetTevornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_TEVORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetTevornTaskbar::WidgetTevornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_TEVORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_TEVORN, PageRole::Bar, WidgetTevornTaskbar, new WidgetTevornTaskbar(parent));
