// One controller driven from several threads while another thread closes and reopens it.
#include "ControllerFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace WYBSDK::Device::Controller;
using namespace wyb::platform::sim;

class ControllerConcurrencyTest : public ControllerFixture
{
};

TEST_F(ControllerConcurrencyTest, CallsOpenAndCloseFromSeveralThreads)
{
    SimCard card = addCard(0x1513, 3);
    WYBDeviceControllerImpl controller(card.record);
    ASSERT_EQ(controller.openDevice(), 0);

    std::atomic<bool> stop {false};
    std::atomic<int> unexpected {0};
    auto expectOk = [&](int rc) {
        // While the other thread has the controller closed, -12 is the only other answer.
        if (rc != 0 && rc != -12)
            ++unexpected;
    };
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i)
            expectOk(controller.setHDMIVolume(i % 21));
    });
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i)
            expectOk(controller.setHDCPMode(i % 2 == 0));
    });
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) {
            expectOk(controller.setLED(static_cast<WybLED>(i % 24)));
            WybDeviceStateInfo state;
            expectOk(controller.getDeviceState(state));
        }
    });
    for (int round = 0; round < 30; ++round) {
        controller.closeDevice();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int rc = controller.openDevice();
        if (rc != 0 && rc != -23)
            ++unexpected;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stop = true;
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(unexpected.load(), 0);

    // Serialised read-modify-write: HDCP and LED writes never undo each other.
    ASSERT_EQ(controller.setHDCPMode(false), 0);
    ASSERT_EQ(controller.setLED(static_cast<WybLED>(9)), 0);
    const auto settings = card.firmware->block(SimMakerFirmware::kSettings);
    EXPECT_EQ(settings[9], 0);
    EXPECT_EQ(settings[1], 9);
}

TEST_F(ControllerConcurrencyTest, CloseRightAfterOpenEndsTheVolumeWriter)
{
    SimCard card = addCard(0x1513, 3);
    for (int i = 0; i < 50; ++i) {
        WYBDeviceControllerImpl controller(card.record);
        ASSERT_EQ(controller.openDevice(), 0);
        if (i % 2)
            ASSERT_EQ(controller.setMicVolume(i % 5), 0);
        controller.closeDevice();
    }
}

// A poll that must not wait (the GUI thread's) is told "busy" at once while another thread's
// call holds the card, and reads the state as usual once the card is free.
TEST_F(ControllerConcurrencyTest, TryStateAnswersBusyAtOnceWhileAnotherCallHoldsTheCard)
{
    SimCard card = addCard(0x1513, 3);
    auto controller = open(card);
    constexpr auto kLatency = std::chrono::milliseconds(300);
    card.device->setLatency(kLatency);

    std::atomic<bool> slowDone { false };
    std::thread slow([&] {
        WybDeviceStateInfo state;
        EXPECT_EQ(controller->getDeviceState(state), 0);
        slowDone = true;
    });
    // A try that comes first reads the card as usual; one that meets the other call is busy.
    bool sawBusy = false;
    auto busyAnswer = std::chrono::steady_clock::duration::zero();
    while (!slowDone && !sawBusy) {
        WybDeviceStateInfo state;
        const auto start = std::chrono::steady_clock::now();
        const int rc = controller->tryGetDeviceState(state);
        if (rc == -14) {
            sawBusy = true;
            busyAnswer = std::chrono::steady_clock::now() - start;
        } else {
            EXPECT_EQ(rc, 0);
        }
    }
    slow.join();
    EXPECT_TRUE(sawBusy);
    EXPECT_LT(busyAnswer, kLatency / 2);

    card.device->setLatency(std::chrono::milliseconds(0));
    WybDeviceStateInfo state;
    EXPECT_EQ(controller->tryGetDeviceState(state), 0);
}
