// The calls a page family does not answer do nothing.
#include "catalog/DevicePage.h"

DevicePage::DevicePage(QWidget *parent)
    : QWidget(parent)
{
}

DevicePage::~DevicePage() = default;

void DevicePage::updateTranslate() { }

void DevicePage::stopMonitorDeviceState() { }

void DevicePage::updateDeviceState(DEVICE_CDC_STATE state)
{
    Q_UNUSED(state);
}

void DevicePage::updateUEImprovement() { }

void DevicePage::showFWUpgardeTip(bool show)
{
    Q_UNUSED(show);
}
