// Input 1 of the dual-input Ralorn card: second-generation effects, record shared by name.
#pragma once

#include "LightingCore.h"

class WidgetRalornDUO1Rgb : public LightingCore
{
    Q_OBJECT

public:
    explicit WidgetRalornDUO1Rgb(QWidget *parent = nullptr, QString deviceKey = QString());
};
