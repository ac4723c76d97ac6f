// Extension-unit access: open rules, records and the requests it sends.
#include "UvcTestBus.h"

#include "device/uvc/LinuxXUControl.h"

using namespace uvctest;
using WYBSDK::Device::UVC::LinuxXUControl;

namespace {

// Plays the card's extension unit with a single control, selector 10. Whatever it leaves alone
// returns kNotHandled and falls back to the simulator.
class LengthFirmware : public SimUnitHandler
{
public:
    int handleRequest(SimUsbDevice &, const SimControlRequest &r) override
    {
        if (r.selector != 10)
            return kNotHandled;
        // Announces a 32-byte block (0x20), the size the tests below use for their buffers.
        if (r.request == kUvcGetLen)
            return putLength(r, 0x20);
        // Reports the full requested length without looking at the bytes, so a transfer of 31
        // succeeds here as well as one of 32. The data is not filled in, which is why the tests
        // check return codes and not block contents.
        if (r.request == kUvcGetCur || r.request == kUvcSetCur)
            return r.length;
        return kNotHandled;
    }
};

class LinuxXUControlTest : public UvcTestBus
{
protected:
    std::shared_ptr<SimUsbDevice> captureCard(std::uint16_t productId)
    {
        auto d = webcam(0x07CA, productId);
        // Unit 3 has to agree with the handler registered below and with the unit the supported
        // model is expected to open.
        d.extensionUnits.push_back({3, {}, {0xff, 0xff, 0xff, 0xff}});
        auto device = attach(d);
        device->setUnitHandler(3, std::make_shared<LengthFirmware>());
        return device;
    }
};

TEST_F(LinuxXUControlTest, ModelWithoutExtensionUnitIsRefused)
{
    // This card carries the same unit 3 as the working one and differs only in product id, so the
    // refusal comes from the model and not from the descriptors. The log prints ids in decimal:
    // 0x07CA is 1994 and 0x313A is 12602.
    const auto device = captureCard(0x313A);
    LinuxXUControl xu;
    EXPECT_EQ(xu.openDevice(record(*device)), -2);
    EXPECT_TRUE(logged("UVC Extension is not supported [VID: 1994 PID: 12602]."));
    EXPECT_TRUE(logged("Unknown extension unit id."));
    EXPECT_TRUE(bus->requestLog().empty());
}

TEST_F(LinuxXUControlTest, OpensWithTheModelsUnitAndAsksTheBlockLength)
{
    const auto device = captureCard(0x1513);
    LinuxXUControl xu;
    ASSERT_EQ(xu.openDevice(record(*device)), 0);
    EXPECT_EQ(xu.unitID(), 3);
    // Starts the log afresh so that the single entry expected below belongs to getXUSize alone.
    bus->clearRequestLog();
    int size = 0;
    ASSERT_EQ(xu.getXUSize(10, size), 0);
    EXPECT_EQ(size, 32);
    const auto log = bus->requestLog();
    ASSERT_EQ(log.size(), 1u);
    // 0xA1 is a class request to an interface, device to host, and 0x85 is GET_LEN. The selector
    // sits in the high byte of wValue (10 gives 0x0A00) and the unit in the high byte of wIndex (3
    // gives 0x0300, interface 0). The answer is a 16-bit length, hence 2 bytes.
    EXPECT_EQ(log[0].bmRequestType, 0xA1);
    EXPECT_EQ(log[0].request, 0x85);
    EXPECT_EQ(log[0].wValue, 0x0A00);
    EXPECT_EQ(log[0].wIndex, 0x0300);
    EXPECT_EQ(log[0].length, 2);

    std::vector<unsigned char> block(32, 0x5a);
    EXPECT_EQ(xu.getXU(10, block.data(), 32), 0);
    EXPECT_EQ(xu.setXU(10, block.data(), 32), 0);
    // A size other than GET_LEN, which uvcvideo refuses, takes the raw road: one detach of
    // the video driver, bound again afterwards.
    EXPECT_EQ(xu.getXU(10, block.data(), 31), 0);
    EXPECT_EQ(device->driverDetaches(), 1);
    EXPECT_FALSE(device->driverDetached());
    // A null buffer and a selector too large for one byte are both argument errors, even on an
    // open device.
    EXPECT_EQ(xu.getXU(10, nullptr, 32), -10);
    EXPECT_EQ(xu.getXU(256, block.data(), 32), -10);
}

TEST_F(LinuxXUControlTest, OpenFailuresNameTheirCause)
{
    const auto device = captureCard(0x1513);
    auto noLocation = record(*device);
    // A bare hex number is not taken as a location; the next case, with text and && in front of
    // the number, is.
    noLocation.path.setString("0x12345678");
    LinuxXUControl xu;
    EXPECT_EQ(xu.openDevice(noLocation), -6);
    EXPECT_TRUE(logged("Unknown device path [0x12345678]."));

    auto elsewhere = record(*device);
    elsewhere.path.setString("uid&&0x01900000");
    EXPECT_EQ(xu.openDevice(elsewhere), -11);
    EXPECT_TRUE(logged("Device not found. [VID: 0x7ca PID: 0x1513 Location ID: 0x1900000]."));

    auto badId = record(*device);
    // A full id decodes to vendor, product and unique id joined by dashes. With the vendor alone
    // it is rejected, although the path still points at the attached card.
    badId.id.setString(WYBSDK::Utility::encodeBase64("1994").c_str());
    EXPECT_EQ(xu.openDevice(badId), -5);
}

TEST_F(LinuxXUControlTest, BlockOperationsNeedAnOpenDevice)
{
    const auto device = captureCard(0x1513);
    LinuxXUControl xu;
    unsigned char block[32] = {};
    int size = 0;
    EXPECT_EQ(xu.getXU(10, block, 32), -12);
    EXPECT_EQ(xu.setXU(10, block, 32), -12);
    EXPECT_EQ(xu.getXUSize(10, size), -12);
    ASSERT_EQ(xu.openDevice(record(*device)), 0);
    xu.closeDevice();
    EXPECT_EQ(xu.getXU(10, block, 32), -12);
    // The log was never cleared here, so this also shows that a successful open sends no request
    // of its own.
    EXPECT_TRUE(bus->requestLog().empty());
}

TEST_F(LinuxXUControlTest, FailedRequestsAnswerMinus13AndLaterOnesAreTried)
{
    const auto device = captureCard(0x1513);
    LinuxXUControl xu;
    ASSERT_EQ(xu.openDevice(record(*device)), 0);
    // 7 differs from the real length 32, so an overwritten output would show.
    int size = 7;
    // The -1 fields match any request and the last 1 makes the fault strike once, so the same call
    // succeeds right after.
    device->addFault({SimFault::Kind::Timeout, -1, -1, -1, 0, 1});
    EXPECT_EQ(xu.getXUSize(10, size), -13);
    EXPECT_EQ(size, 7) << "size untouched on failure";
    EXPECT_EQ(xu.getXUSize(10, size), 0);
    unsigned char block[32] = {};
    device->addFault({ SimFault::Kind::WrongLength, -1, -1, kUvcGetCur, 16, 1 });
    EXPECT_EQ(xu.getXU(10, block, 32), -13) << "a block read short";
}

// A device unplugged during a request, and then gone, answers -11 to every block request, as an
// open that finds no device does: its callers tell an unplug from a request that failed.
TEST_F(LinuxXUControlTest, RequestsOfAGoneDeviceAnswerMinus11)
{
    const auto device = captureCard(0x1513);
    LinuxXUControl xu;
    ASSERT_EQ(xu.openDevice(record(*device)), 0);
    unsigned char block[32] = {};
    int size = 7;
    device->addFault({ SimFault::Kind::Unplug, -1, -1, -1, 0, 1 });
    EXPECT_EQ(xu.getXU(10, block, 32), -11) << "unplugged during the request";
    EXPECT_EQ(xu.getXUSize(10, size), -11);
    EXPECT_EQ(size, 7) << "size untouched on failure";
    EXPECT_EQ(xu.setXU(10, block, 32), -11);
}

} // namespace
