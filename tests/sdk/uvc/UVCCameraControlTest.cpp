// The UVC request layer against the simulator's request log.
#include "UvcTestBus.h"

#include "device/uvc/UVCCameraControl.h"

using namespace uvctest;
using WYBSDK::Device::UVC::UVCCameraControl;
namespace uvc = WYBSDK::Device::UVC;

namespace {

class UVCCameraControlTest : public UvcTestBus
{
};

TEST_F(UVCCameraControlTest, UnknownLocationGivesNoObjectAndNoRequest)
{
    attach(webcam());
    // The camera sits on bus 1, port 4, so this location matches nothing; the lookup must not
    // settle for the camera that is there.
    EXPECT_EQ(UVCCameraControl::initWithLocationID(0x01500000), nullptr);
    EXPECT_TRUE(bus->requestLog().empty());
}

TEST_F(UVCCameraControlTest, RequestsAddressTheDiscoveredProcessingUnitExceptStep)
{
    auto d = webcam();
    // The other tests use processing unit 2. Moving it to 5 separates requests that use the
    // discovered id from the one that uses a fixed id.
    d.processingUnitId = 5;
    const auto device = attach(d);
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);

    struct Call
    {
        const char *what;
        std::function<void()> run;
        // Unit id in the high byte, interface number 0 in the low byte: unit 5 gives 0x0500.
        std::uint16_t wIndex;
    };
    // The step query keeps addressing unit 2 although this camera's processing unit is 5, while
    // focus and auto exposure go to camera terminal 1. Each entry must cause exactly one request,
    // because the loop checks the log size before it looks at the first entry.
    const Call calls[] = {
        {"get", [&] { camera->getBrightness(); }, 0x0500},
        {"set", [&] { camera->setGain(3); }, 0x0500},
        {"min", [&] { camera->getMinSetting(uvc::BRIGHTNESS); }, 0x0500},
        {"max", [&] { camera->getMaxSetting(uvc::BRIGHTNESS); }, 0x0500},
        {"default", [&] { camera->getDefaultSetting(uvc::BRIGHTNESS); }, 0x0500},
        {"capability", [&] { camera->isSupported(uvc::BRIGHTNESS); }, 0x0500},
        {"step on the fixed unit", [&] { camera->getStepSetting(uvc::BRIGHTNESS); }, 0x0200},
        {"camera terminal", [&] { camera->getFocus(); }, 0x0100},
        {"auto exposure", [&] { camera->setAutoExposure(1); }, 0x0100},
    };
    for (const Call &call : calls) {
        bus->clearRequestLog();
        call.run();
        const auto log = bus->requestLog();
        ASSERT_EQ(log.size(), 1u) << call.what;
        EXPECT_EQ(log[0].wIndex, call.wIndex) << call.what;
    }
}

TEST_F(UVCCameraControlTest, CapabilityFollowsTheBitmaps)
{
    auto d = webcam();
    d.processingUnitControls.clear(); // bControlSize 0: no bitmap
    // One byte covers bits 0 to 7, and 0x02 sets bit 1 alone.
    d.cameraTerminalControls = {0x02}; // AE mode only, one byte
    const auto device = attach(d);
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);

    bus->clearRequestLog();
    // Without a bitmap there is nothing to rule a control out, so support is assumed.
    EXPECT_TRUE(camera->isSupported(uvc::BRIGHTNESS));
    EXPECT_TRUE(camera->isSupported(uvc::GAIN));
    EXPECT_TRUE(bus->requestLog().empty()) << "no bitmap answers true without a request";

    // Bit 17 would be in the third byte (17 / 8 = 2), so the lookup has to check the bitmap's size
    // first. Exposure's bit 3 is inside the byte, but 0x02 & 0x08 is 0. Either way the answer is
    // false without asking the camera.
    EXPECT_FALSE(camera->isSupported(uvc::AUTO_FOCUS)) << "bit 17 lies beyond a one-byte bitmap";
    EXPECT_FALSE(camera->isSupported(uvc::EXPOSURE)) << "bit 3 is clear";
    EXPECT_TRUE(bus->requestLog().empty());
    // A set bit is not enough by itself: the camera is then asked with a one-byte GET_INFO.
    EXPECT_TRUE(camera->isSupported(uvc::AUTO_EXPOSURE));
    ASSERT_EQ(bus->requestLog().size(), 1u);
    EXPECT_EQ(bus->requestLog()[0].request, kUvcGetInfo);
    EXPECT_EQ(bus->requestLog()[0].length, 1);
}

TEST_F(UVCCameraControlTest, PanTiltIsReadModifiedAndWritten)
{
    const auto device = attach(webcam());
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);
    // Pan and tilt share one 8-byte control, each a 4-byte little-endian number, here pan 1 and
    // tilt 2. Setting the tilt to 10 must replace bytes 4 to 7 and write the pan back as it was.
    ASSERT_TRUE(device->setCurrent(1, 0x0D, {1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_TRUE(camera->setTilt(10));
    EXPECT_EQ(device->current(1, 0x0D), (std::vector<std::uint8_t>{1, 0, 0, 0, 10, 0, 0, 0}));
    EXPECT_EQ(camera->getPan(), 1);
    EXPECT_EQ(camera->getTilt(), 10);

    bus->clearRequestLog();
    // Stalls the read that precedes the write. Without the current values, writing a new pan would
    // overwrite the tilt with an arbitrary number, so setPan gives up.
    device->addFault({SimFault::Kind::Stall, 1, 0x0D, kUvcGetCur, 6, 1});
    EXPECT_FALSE(camera->setPan(7));
    const auto log = bus->requestLog();
    ASSERT_EQ(log.size(), 1u) << "a failed read writes nothing";
    EXPECT_EQ(log[0].request, kUvcGetCur);
}

TEST_F(UVCCameraControlTest, ValuesAreDecodedAndSignExtended)
{
    const auto device = attach(webcam());
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);
    // Both controls hold the bytes ff ff. Brightness (selector 0x02) is signed and reads as -1;
    // saturation (selector 0x07) is unsigned and reads as 65535.
    device->setControl(2, 0x02, {0x03, {0xff, 0xff}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, false});
    device->setControl(2, 0x07, {0x03, {0xff, 0xff}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, false});
    EXPECT_EQ(camera->getBrightness(), -1);
    EXPECT_EQ(camera->getSaturation(), 65535);

    // The maximum 200 is the single byte 0xC8, which getMaxSetting sign-extends: 200 - 256 = -56.
    device->setControl(2, 0x05, {0x03, {1}, {0}, {200}, {1}, {1}, false});
    EXPECT_EQ(camera->getMaxSetting(uvc::POWER_LINE_FREQUENCY), -56);
    EXPECT_EQ(camera->getPowerLineFrequency(), 1);

    device->addFault({SimFault::Kind::Stall, -1, -1, -1, 6, 1});
    EXPECT_EQ(camera->getContrast(), -1) << "a failed read";
}

TEST_F(UVCCameraControlTest, SetsSendTheLowBytesLittleEndian)
{
    const auto device = attach(webcam());
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);
    bus->clearRequestLog();
    // The three arguments cover the three widths. Auto hue is one byte and 5 goes out as 1;
    // exposure is four bytes, so 0x0102 becomes 02 01 00 00; brightness is two bytes, so -2
    // (0xfffe) becomes fe ff.
    EXPECT_TRUE(camera->setAutoHue(5));
    EXPECT_TRUE(camera->setExposure(0x0102));
    EXPECT_TRUE(camera->setBrightness(-2));
    const auto log = bus->requestLog();
    // Exactly three entries also means that none of these setters reads the control before writing
    // it.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].data, (std::vector<std::uint8_t>{0x01}));
    EXPECT_EQ(log[1].data, (std::vector<std::uint8_t>{0x02, 0x01, 0x00, 0x00}));
    EXPECT_EQ(log[2].data, (std::vector<std::uint8_t>{0xfe, 0xff}));
    for (const auto &r : log) {
        // 0x21 is a class request to an interface, host to device. The low byte of wValue stays 0
        // because the selector travels in the high byte.
        EXPECT_EQ(r.bmRequestType, 0x21);
        EXPECT_EQ(r.request, kUvcSetCur);
        EXPECT_EQ(r.wValue & 0xff, 0);
    }
}

TEST_F(UVCCameraControlTest, ShortTransferIsAFailure)
{
    const auto device = attach(webcam());
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);
    // Brightness takes two bytes. A reply of one byte must not be decoded as if it were whole,
    // even though the transfer itself went through.
    device->addFault({SimFault::Kind::WrongLength, 2, 0x02, kUvcGetCur, 1, 1});
    EXPECT_EQ(camera->getBrightness(), -1);
}

TEST_F(UVCCameraControlTest, MalformedDescriptorsAreWalkedWithinBounds)
{
    // Configuration, VC interface, then a VC header whose wTotalLength reaches
    // past the buffer, a processing unit whose bitmap runs past its descriptor
    // and a descriptor of length 0.
    const std::vector<std::uint8_t> blob = {
        9, 0x02, 40, 0, 1, 1, 0, 0x80, 50,
        9, 0x04, 0, 0, 0, 0x0E, 0x01, 0, 0,
        13, 0x24, 0x01, 0x10, 0x01, 0xff, 0x00, 0, 0, 0, 0, 1, 1,
        9, 0x24, 0x05, 7, 1, 0, 0, 8, 0x01,
        0, 0x24, 0x02, 1};
    auto d = webcam();
    // The header claims 255 bytes, more than the blob holds, and the processing unit claims an
    // 8-byte bitmap with one byte present. The walk must still find unit 7, and must stop at the
    // zero-length descriptor, where advancing by the length would never move on.
    d.rawConfiguration = blob;
    const auto device = attach(d);
    auto camera = UVCCameraControl::initWithLocationID(device->locationId());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->unitIdOf(uvc::BRIGHTNESS), 7);

    auto noHeader = webcam();
    // The first camera is still attached on port 4, so this one needs a port, and thereby a
    // location, of its own.
    noHeader.ports = {5};
    noHeader.rawConfiguration = {9, 0x02, 18, 0, 1, 1, 0, 0x80, 50, 9, 0x04, 0, 0, 0, 0x0E, 0x01, 0, 0};
    const auto bare = attach(noHeader);
    EXPECT_EQ(UVCCameraControl::initWithLocationID(bare->locationId()), nullptr)
        << "no class-specific descriptor: no object";
}

} // namespace
