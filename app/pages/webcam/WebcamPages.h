// The seven webcam pages: each is the shared webcam page on its model's row, under its own
// class name, which is also the translation context of its texts.
#pragma once

#include "pages/webcam/WebcamPageCore.h"

// Thread-bound (GUI thread), like the core.
class WidgetDarreskDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetDarreskDevInfo(QWidget *parent, const QString &deviceKey);
};

class WidgetFeneskDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetFeneskDevInfo(QWidget *parent, const QString &deviceKey);
};

class WidgetHoleskDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetHoleskDevInfo(QWidget *parent, const QString &deviceKey);
};

class WidgetMirreskDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetMirreskDevInfo(QWidget *parent, const QString &deviceKey);
};

class WidgetBoleskDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetBoleskDevInfo(QWidget *parent, const QString &deviceKey);
};

class WidgetDarreskRDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetDarreskRDevInfo(QWidget *parent, const QString &deviceKey);
};

class WidgetDarreskLDevInfo : public WebcamPageCore
{
    Q_OBJECT
public:
    WidgetDarreskLDevInfo(QWidget *parent, const QString &deviceKey);
};
