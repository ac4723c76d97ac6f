// The page bar of the RalornDUO1.
#include "pages/taskbar/WidgetRalornDUO1Taskbar.h"

#include "catalog/PageFactory.h"

// Registers the bar page for CORV_DEVICE_RALORNDUO1; finishBar() runs in this constructor body,
// where virtual calls already resolve to this class.
WidgetRalornDUO1Taskbar::WidgetRalornDUO1Taskbar(QWidget *parent)
    : TaskbarCore(CORV_DEVICE_RALORNDUO1, parent)
{
    finishBar();
}

TAVRIN_REGISTER_PAGE(CORV_DEVICE_RALORNDUO1, PageRole::Bar, WidgetRalornDUO1Taskbar,
    new WidgetRalornDUO1Taskbar(parent));
