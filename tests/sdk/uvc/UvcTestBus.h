// A simulated bus installed for one test, devices built from short descriptions,
// the log lines the SDK writes, and video records that point at a device.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimUsbBus.h"
#include "wybplatform/DeviceIdentity.h"
#include <wybsdk/WYBDeviceInfo.h>
#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybLogger.h>
#include <wybsdk/WybVideoSourceDevice.h>

namespace uvctest {

using namespace wyb::platform;
using namespace wyb::platform::sim;

class UvcTestBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (WYBSDK::Device::gWYBDevices.empty())
            WYBSDK::Device::WYBDeviceInfo::loadWYBDeviceInfo();
        bus = std::make_shared<SimUsbBus>();
        SimUsbBus::install(bus);
        WYBSDK::Log::Logger::setOutputSink([this](const std::string &line) { lines.push_back(line); });
        WYBSDK::Log::Logger::start(WYBSDK::Log::WybLogLevel::DEBUG, WYBSDK::Log::WybLogType::REALTIME, "");
    }

    void TearDown() override
    {
        WYBSDK::Log::Logger::stop(true);
        WYBSDK::Log::Logger::setOutputSink(nullptr);
        SimUsbBus::install(nullptr);
    }

    std::shared_ptr<SimUsbDevice> attach(SimDeviceDescription description)
    {
        auto device = SimUsbDevice::create(std::move(description));
        EXPECT_EQ(bus->add(device), 0);
        return device;
    }

    static SimDeviceDescription webcam(std::uint16_t vendorId = 0x1111, std::uint16_t productId = 0x2222)
    {
        SimDeviceDescription d;
        d.name = "Webcam";
        d.vendorId = vendorId;
        d.productId = productId;
        d.busNumber = 1;
        d.ports = {4};
        // Camera terminal: AE mode, AE priority, exposure, focus, zoom, pan/tilt, focus auto.
        d.cameraTerminalControls = {0x2e, 0x0a, 0x02};
        // Processing unit: brightness .. white balance, backlight, gain, power line, hue auto, WB auto.
        d.processingUnitControls = {0x7f, 0x1f};
        return d;
    }

    // A video source record of a device as discovery lists it.
    static WYBSDK::Device::WybVideoSourceDevice record(const SimUsbDevice &device,
                                                      WYBSDK::Device::WybTransportType transport
                                                      = WYBSDK::Device::WybTransportType::USB)
    {
        WYBSDK::Device::WybVideoSourceDevice r;
        const std::string unique = usbVideoUniqueId({device.locationId(), device.vendorId(), device.productId()});
        const std::string plain = std::to_string(device.vendorId()) + "-" + std::to_string(device.productId()) + "-"
                                  + unique;
        r.id.setString(WYBSDK::Utility::encodeBase64(plain).c_str());
        r.path.setString(videoDevicePath(unique, device.locationId()).c_str());
        r.transport = transport;
        return r;
    }

    bool logged(const std::string &text) const
    {
        for (const std::string &line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::shared_ptr<SimUsbBus> bus;
    std::vector<std::string> lines;
};

} // namespace uvctest
