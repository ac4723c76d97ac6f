// The simulated DarreskR webcam and its camera chip, shared by the camera chip tests.
#pragma once

#include "SimSdk.h"

#include "sim/SimCameraChip.h"
#include "sim/SimUsbDevice.h"

#include <gtest/gtest.h>

#include <memory>

namespace camtest {

constexpr int kVendor = 0x07ca;
constexpr int kDarreskR = 0x313d;

// One simulated SDK per test program, however many files include this.
[[maybe_unused]] inline ::testing::Environment *const kSimSdk
    = ::testing::AddGlobalTestEnvironment(new apptest::SimSdkEnvironment);

class DarreskRFixture : public ::testing::Test
{
protected:
    // Derived fixtures call this first and return when HasFatalFailure() says it failed.
    void SetUp() override
    {
        m_device = apptest::simDevice(kDarreskR);
        ASSERT_NE(m_device, nullptr);
        m_chip = wyb::platform::sim::SimCameraChip::of(*m_device);
        ASSERT_NE(m_chip, nullptr);
    }

    std::shared_ptr<wyb::platform::sim::SimUsbDevice> m_device;
    std::shared_ptr<wyb::platform::sim::SimCameraChip> m_chip;
};

} // namespace camtest
