// The page bar of the RalornDUO2.
#include "pages/taskbar/WidgetRalornDUO2Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_RALORNDUO2; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetRalornDUO2Taskbar::WidgetRalornDUO2Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_RALORNDUO2, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO2, PageRole::Bar, WidgetRalornDUO2Taskbar,
    new WidgetRalornDUO2Taskbar(parent));
