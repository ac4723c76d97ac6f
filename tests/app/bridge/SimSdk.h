// Starts the SDK once for the whole test program on a simulated bus holding the all-models
// scenario; the SDK cannot be started again in one process once it has been stopped.
#pragma once

#include "services/sdk/UtilityToolSdkManager.h"

#include "sim/SimScenario.h"
#include "sim/SimUsbBus.h"
#include "wybsdk/WybCore.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace apptest {

class SimSdkEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A program whose test files each register the environment starts once: the SDK's
        // device registry (built while the SDK starts) watches the bus that was active then.
        if (bus)
            return;
        bus = std::make_shared<wyb::platform::sim::SimUsbBus>();
        const QString scenario = QString::fromLocal8Bit(std::getenv("TAVRIN_SOURCE_DIR"))
            + QStringLiteral("/tools/scenarios/all-models.json");
        QString error;
        ASSERT_GT(wyb::platform::sim::SimScenario::loadFile(scenario, *bus, &error), 0)
            << error.toStdString();
        wyb::platform::sim::SimUsbBus::install(bus);
        ASSERT_TRUE(UtilityToolSdkManager::getInstance()->initSdk());
    }
    void TearDown() override { WYBSDK::WybCore::uninit(); }

    static inline std::shared_ptr<wyb::platform::sim::SimUsbBus> bus;
};

// The attached simulated device with this USB product id, or null.
inline std::shared_ptr<wyb::platform::sim::SimUsbDevice> simDevice(std::uint16_t productId)
{
    for (const auto &device : SimSdkEnvironment::bus->devices()) {
        if (device->description().vendorId == 0x07ca
            && device->description().productId == productId)
            return device;
    }
    return nullptr;
}

} // namespace apptest
