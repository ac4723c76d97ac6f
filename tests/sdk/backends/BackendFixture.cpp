// Test fixture for the HID and chip backends.
#include "BackendFixture.h"

#include <wybsdk/WybDeviceIdentifier.h>

#include "sim/SimUsbDevice.h"

namespace backends_test {

// The rate stays a fraction, so 60000/1001 and 60/1 remain distinct: timing(1920, 1080, 60) gives
// "1920x1080@60/1".
std::string describe(const WybEDIDDetailedTiming &t)
{
    return std::to_string(t.resolution.width) + "x" + std::to_string(t.resolution.height) + "@"
        + std::to_string(t.frameRate.numerator) + "/" + std::to_string(t.frameRate.denominator);
}

std::unique_ptr<WybWYBDeviceController> BackendFixture::openPublic(const SimCard &card, int expected)
{
    auto controller = std::make_unique<WybWYBDeviceController>(card.record);
    EXPECT_EQ(controller->open(), expected);
    // Traffic from opening is dropped, so tests see only what their own calls cause.
    clearLog();
    return controller;
}

SimCard BackendFixture::addSerialCard(std::uint16_t productId)
{
    SimCard card = addCard(productId, 0);
    // Only the returned record is changed, after the card was added.
    card.record.type = WYBSDK::Device::WybDeviceType::Serial;
    return card;
}

} // namespace backends_test
