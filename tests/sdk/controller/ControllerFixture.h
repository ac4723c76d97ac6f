// Test fixture: one simulated maker device on its own bus and a controller implementation for it.
#pragma once

#include "device/controller/WYBDeviceControllerImpl.h"
#include "sim/SimMakerFirmware.h"
#include "sim/SimUsbBus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SimCard
{
    std::shared_ptr<wyb::platform::sim::SimUsbDevice> device;
    std::shared_ptr<wyb::platform::sim::SimMakerFirmware> firmware;
    WYBSDK::Device::WybDevice record;
};

class ControllerFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Attaches a simulated card of the maker's vendor id with this product id; unit 0 means the
    // card has no extension unit.
    SimCard addCard(std::uint16_t productId, std::uint8_t unit, int port = 1);
    // Opens a controller for the card (asserting success).
    std::unique_ptr<WYBSDK::Device::Controller::WYBDeviceControllerImpl> open(const SimCard &card);

    // The extension-unit requests that reached the bus since the last clear, filtered.
    std::vector<wyb::platform::sim::SimRequestRecord> requests(std::uint8_t request,
                                                               int selector = -1) const;
    std::vector<wyb::platform::sim::SimRequestRecord> writes(int selector = -1) const;
    void clearLog() { m_bus->clearRequestLog(); }

    std::shared_ptr<wyb::platform::sim::SimUsbBus> m_bus;
};

// Bytes that differ between two blocks of equal length.
std::vector<std::size_t> changedBytes(const std::vector<std::uint8_t> &before,
                                      const std::vector<std::uint8_t> &after);
