// The page bar of the Tisond.
#include "pages/taskbar/WidgetTisondTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_TISOND; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetTisondTaskbar::WidgetTisondTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_TISOND, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_TISOND, PageRole::Bar, WidgetTisondTaskbar, new WidgetTisondTaskbar(parent));
