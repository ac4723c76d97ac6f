// The Tevorn PCIe card's lighting page: the second generation plus its Soft Dream effect.
#pragma once

#include "LightingCore.h"

class WidgetTevornRgb : public LightingCore
{
    Q_OBJECT

public:
    explicit WidgetTevornRgb(QWidget *parent = nullptr, QString deviceKey = QString());
};
