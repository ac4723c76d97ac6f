// Input 2 of the dual-input Ralorn card: second-generation effects, record shared by name.
#pragma once

#include "LightingCore.h"

class WidgetRalornDUO2Rgb : public LightingCore
{
    Q_OBJECT

public:
    explicit WidgetRalornDUO2Rgb(QWidget *parent = nullptr, QString deviceKey = QString());
};
