// The Davorn information page: the logo page under the Davorn's name.
#include "pages/devinfo/WidgetDavornDevInfo.h"

#include "catalog/PageFactory.h"

WidgetDavornDevInfo::WidgetDavornDevInfo(QWidget *parent)
    : DevInfoLogoPage(parent)
{
    finishPage();
}

TAVRIN_REGISTER_PAGE(
    CORV_DEVICE_DAVORN, PageRole::DevInfo, WidgetDavornDevInfo, new WidgetDavornDevInfo(parent));
