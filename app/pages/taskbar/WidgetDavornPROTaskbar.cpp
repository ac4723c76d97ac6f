// The page bar of the DavornPRO.
#include "pages/taskbar/WidgetDavornPROTaskbar.h"

#include "catalog/PageFactory.h"

// Picks the DavornPRO row for the core and sets the texts from the body, after the buttons exist.
WidgetDavornPROTaskbar::WidgetDavornPROTaskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_DAVORNPRO, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_DAVORNPRO, PageRole::Bar, WidgetDavornPROTaskbar,
    new WidgetDavornPROTaskbar(parent));
