// The page bar of the Belorn.
#include "pages/taskbar/WidgetBelornTaskbar.h"

#include "catalog/PageFactory.h"

// Selects the Belorn catalogue row by type; finishBar must run here, where the class name is
// final.
WidgetBelornTaskbar::WidgetBelornTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_BELORN, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_BELORN, PageRole::Bar, WidgetBelornTaskbar, new WidgetBelornTaskbar(parent));
