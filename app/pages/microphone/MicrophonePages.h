// The information pages of the maker's USB microphones: the logo page under each model's name.
#pragma once

#include "pages/devinfo/DevInfoLogoPage.h"

// Thread-bound (GUI thread), like the logo page.
class WidgetVarondDevInfo : public DevInfoLogoPage
{
    Q_OBJECT
public:
    explicit WidgetVarondDevInfo(QWidget *parent);
};

class WidgetTisondDevInfo : public DevInfoLogoPage
{
    Q_OBJECT
public:
    explicit WidgetTisondDevInfo(QWidget *parent);
};

class WidgetVarondG2DevInfo : public DevInfoLogoPage
{
    Q_OBJECT
public:
    explicit WidgetVarondG2DevInfo(QWidget *parent);
};
