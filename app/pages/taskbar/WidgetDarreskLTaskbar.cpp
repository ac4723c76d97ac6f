// The page bar of the DarreskL.
#include "pages/taskbar/WidgetDarreskLTaskbar.h"

#include "catalog/PageFactory.h"

// Builds the bar from the DarreskL row; the type given here and the registered one must agree.
WidgetDarreskLTaskbar::WidgetDarreskLTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_DARRESKL, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_DARRESKL, PageRole::Bar, WidgetDarreskLTaskbar, new WidgetDarreskLTaskbar(parent));
