// The page bar of the Bolesk.
#include "pages/taskbar/WidgetBoleskTaskbar.h"

#include "catalog/PageFactory.h"

// Binds the bar core to the Bolesk row and registers the result under the same type.
WidgetBoleskTaskbar::WidgetBoleskTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_BOLESK, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_BOLESK, PageRole::Bar, WidgetBoleskTaskbar, new WidgetBoleskTaskbar(parent));
