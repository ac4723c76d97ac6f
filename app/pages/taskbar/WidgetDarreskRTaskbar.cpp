// The page bar of the DarreskR.
#include "pages/taskbar/WidgetDarreskRTaskbar.h"

#include "catalog/PageFactory.h"

// Builds the bar from the DarreskR row and completes its texts once the core has created the
// buttons.
WidgetDarreskRTaskbar::WidgetDarreskRTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_DARRESKR, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_DARRESKR, PageRole::Bar, WidgetDarreskRTaskbar, new WidgetDarreskRTaskbar(parent));
