// A plain simulated capture card for tests of device discovery: one video function and an
// audio input the provider announces, on a port of the simulated bus.
#pragma once

#include "sim/SimUsbBus.h"

#include <QJsonObject>

#include <memory>
#include <string>

inline std::shared_ptr<wyb::platform::sim::SimUsbDevice> simCaptureCard(int port)
{
    wyb::platform::sim::SimDeviceDescription d;
    d.name = "Card " + std::to_string(port);
    d.vendorId = 0x1234;
    d.productId = 0x5678;
    d.serialNumber = "SN" + std::to_string(port);
    d.ports = { port };
    d.scenario["audio"] = QJsonObject();
    return wyb::platform::sim::SimUsbDevice::create(d);
}
