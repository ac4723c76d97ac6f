// The page bar of the Mirresk.
#include "pages/taskbar/WidgetMirreskTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_MIRRESK; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetMirreskTaskbar::WidgetMirreskTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_MIRRESK, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_MIRRESK, PageRole::Bar, WidgetMirreskTaskbar, new WidgetMirreskTaskbar(parent));
