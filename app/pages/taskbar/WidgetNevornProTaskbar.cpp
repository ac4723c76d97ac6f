// The page bar of the NevornPro.
#include "pages/taskbar/WidgetNevornProTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_NEVORNPRO; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetNevornProTaskbar::WidgetNevornProTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_NEVORNPRO, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_NEVORNPRO, PageRole::Bar, WidgetNevornProTaskbar,
    new WidgetNevornProTaskbar(parent));
