// The typed face of a model's page bar and pages: the calls the main window and the device list
// make on them and the signals they connect, so every connection is checked when it compiles.
#pragma once

#include "catalog/CommonDefine.h"
#include "ui/PageRetirement.h"

#include <QString>
#include <QWidget>

// Thread-bound (GUI thread). Every page family's core derives from it and overrides the calls
// it answers; the others do nothing. Which calls reach a model's page and which signals are
// connected is the model's catalogue row, so a signal a page never emits costs nothing.
class DevicePage : public QWidget, public PageWork
{
    Q_OBJECT

public:
    explicit DevicePage(QWidget *parent = nullptr);
    ~DevicePage() override;

    // The page is retired: its workers and task threads end now (see PageWork). A core that
    // runs none leaves it as it is.
    void stopWork() override { }

public slots:
    // Every text of the page again in the current language.
    virtual void updateTranslate();
    // Information pages: polling stops (the device goes, or another one is shown).
    virtual void stopMonitorDeviceState();
    // Information pages: the serial channel of the shown device switches.
    virtual void updateDeviceState(DEVICE_CDC_STATE state);
    // Settings pages: the user answered the consent box.
    virtual void updateUEImprovement();
    // Page bars: the settings button with the update badge (true) or plain (false).
    virtual void showFWUpgardeTip(bool show);

signals:
    // Page bars: the page index of the clicked button: 0 device, 1 the middle button (or
    // settings on a two-button bar), 2 settings on a three-button bar.
    void taskbarClicked(int index);

    // Information pages, to the device list.
    void notifyExitApp();
    void notifyChangedUsbSpeed();
    void notifyMultiChannelChanged();
    void notifyHdcpChanged();
    void notifyLinkModeChanged();

    // Settings and lighting pages, to the window.
    void notifyUpgradeApp();
    void notifyUpgradeTip(bool show);
    void notifyTranslateUpdate();
    void notifyDebugState(QString serial, bool enable);
    void notifyCdcState(CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
};
