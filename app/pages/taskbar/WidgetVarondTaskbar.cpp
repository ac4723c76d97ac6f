// The page bar of the Varond.
#include "pages/taskbar/WidgetVarondTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_VAROND; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetVarondTaskbar::WidgetVarondTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_VAROND, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_VAROND, PageRole::Bar, WidgetVarondTaskbar, new WidgetVarondTaskbar(parent));
