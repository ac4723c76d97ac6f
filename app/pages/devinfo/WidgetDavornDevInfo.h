// The information page of the Davorn capture card: the maker's logo, no device access.
#pragma once

#include "pages/devinfo/DevInfoLogoPage.h"

class WidgetDavornDevInfo : public DevInfoLogoPage
{
    Q_OBJECT

public:
    explicit WidgetDavornDevInfo(QWidget *parent);
};
