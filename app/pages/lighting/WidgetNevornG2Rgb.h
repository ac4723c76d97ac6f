// The NevornG2 capture card's lighting page: sends through four command threads and reopens
// the card's LED channel when it stops answering.
#pragma once

#include "LightingCore.h"

class WidgetNevornG2Rgb : public LightingCore
{
    Q_OBJECT

public:
    explicit WidgetNevornG2Rgb(QWidget *parent = nullptr, QString deviceKey = QString());
};
