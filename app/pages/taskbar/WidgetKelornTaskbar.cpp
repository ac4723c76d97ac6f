// The page bar of the Kelorn.
#include "pages/taskbar/WidgetKelornTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_KELORN; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetKelornTaskbar::WidgetKelornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_KELORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_KELORN, PageRole::Bar, WidgetKelornTaskbar, new WidgetKelornTaskbar(parent));
