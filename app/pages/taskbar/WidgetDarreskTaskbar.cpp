// The page bar of the Darresk.
#include "pages/taskbar/WidgetDarreskTaskbar.h"

#include "catalog/PageFactory.h"

// Gives the core the Darresk type, which decides pictures, caption and middle button, and
// registers the bar.
WidgetDarreskTaskbar::WidgetDarreskTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_DARRESK, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_DARRESK, PageRole::Bar, WidgetDarreskTaskbar, new WidgetDarreskTaskbar(parent));
