// The page bar of the Holesk.
#include "pages/taskbar/WidgetHoleskTaskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_HOLESK; finishBar() runs in this constructor body, where
// virtual calls already resolve to this class.
WidgetHoleskTaskbar::WidgetHoleskTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_HOLESK, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_HOLESK, PageRole::Bar, WidgetHoleskTaskbar, new WidgetHoleskTaskbar(parent));
