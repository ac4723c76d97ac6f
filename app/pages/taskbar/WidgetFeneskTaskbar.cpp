// The page bar of the Fenesk.
#include "pages/taskbar/WidgetFeneskTaskbar.h"

#include "catalog/PageFactory.h"

// Creates the Fenesk bar from its catalogue row, with texts set last under this class's name.
WidgetFeneskTaskbar::WidgetFeneskTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_FENESK, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_FENESK, PageRole::Bar, WidgetFeneskTaskbar, new WidgetFeneskTaskbar(parent));
