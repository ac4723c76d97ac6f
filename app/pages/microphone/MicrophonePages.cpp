// The three microphone pages and their registration with the page factory.
#include "pages/microphone/MicrophonePages.h"

#include "catalog/PageFactory.h"

WidgetVarondDevInfo::WidgetVarondDevInfo(QWidget *parent)
    : DevInfoLogoPage(parent)
{
    // Called in this body because virtual calls reach this class only here; in the base
    // constructor they would still resolve to the base.
    finishPage();
}

WidgetTisondDevInfo::WidgetTisondDevInfo(QWidget *parent)
    : DevInfoLogoPage(parent)
{
    finishPage();
}

WidgetVarondG2DevInfo::WidgetVarondG2DevInfo(QWidget *parent)
    : DevInfoLogoPage(parent)
{
    finishPage();
}

// The creating expression passes only the parent: these pages take no device key, unlike the
// lighting pages.
TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_VAROND, PageRole::DevInfo, WidgetVarondDevInfo, new WidgetVarondDevInfo(parent));
TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_TISOND, PageRole::DevInfo, WidgetTisondDevInfo, new WidgetTisondDevInfo(parent));
TAVRIN_REGISTER_PAGE(CORV_DEVICE_VARONDG2, PageRole::DevInfo, WidgetVarondG2DevInfo,
    new WidgetVarondG2DevInfo(parent));
