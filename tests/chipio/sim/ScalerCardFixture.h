// A simulated bus with scaler-chip cards for the chip I/O tests.
#pragma once

#include "sim/SimScalerChip.h"
#include "sim/SimUsbBus.h"

#include <wybplatform/Delays.h>

#include <gtest/gtest.h>

// Installs a simulated USB bus for the whole process, shortens delays to a hundredth and removes
// the bus after the test. Cards plugged in through addCard stay reachable in devices, in the order
// they were added.
struct ScalerCardFixture : ::testing::Test
{
    using Bus = wyb::platform::sim::SimUsbBus;
    using Device = wyb::platform::sim::SimUsbDevice;
    using Chip = wyb::platform::sim::SimScalerChip;

    ScalerCardFixture()
    {
        wyb::platform::Delays::setScale(0.01);
        bus = std::make_shared<Bus>();
        Bus::install(bus);
    }
    ~ScalerCardFixture() override { Bus::install(nullptr); }

    // The chip is attached before the device joins the bus, so the card never appears there
    // without it.
    std::shared_ptr<Chip> addCard(const std::string &serial, const std::string &name,
                                  std::uint16_t vid, std::uint16_t pid, std::vector<int> ports)
    {
        auto device = Device::create(Chip::describe(serial, name, vid, pid, std::move(ports)));
        auto chip = Chip::attach(*device);
        EXPECT_EQ(bus->add(device), 0);
        devices.push_back(device);
        return chip;
    }

    std::shared_ptr<Bus> bus;
    std::vector<std::shared_ptr<Device>> devices;
};
