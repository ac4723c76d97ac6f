// A simulated bus installed for one test and a fresh device manager afterwards: each test's
// manager is created by its first call and destroyed with the bus.
#pragma once

#include "device/manager/DeviceManager.h"

#include "sim/SimUsbBus.h"

#include "wybsdk/WYBDeviceInfo.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace managertest {

class ManagerSimFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        if (WYBSDK::Device::gWYBDevices.empty())
            WYBSDK::Device::WYBDeviceInfo::loadWYBDeviceInfo();
        bus = std::make_shared<wyb::platform::sim::SimUsbBus>();
        wyb::platform::sim::SimUsbBus::install(bus);
    }
    void TearDown() override
    {
        WYBSDK::Device::Manager::DeviceManager::destroy();
        wyb::platform::sim::SimUsbBus::install(nullptr);
    }
    std::shared_ptr<wyb::platform::sim::SimUsbBus> bus;
};

} // namespace managertest
