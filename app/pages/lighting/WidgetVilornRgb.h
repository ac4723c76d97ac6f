// The Vilorn PCIe card's lighting page: first-generation effects, sent on the GUI thread.
#pragma once

#include "LightingCore.h"

class WidgetVilornRgb : public LightingCore
{
    Q_OBJECT

public:
    explicit WidgetVilornRgb(QWidget *parent = nullptr, QString deviceKey = QString());
};
