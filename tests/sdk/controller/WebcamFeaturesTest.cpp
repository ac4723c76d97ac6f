// Webcam features of the controller implementation (camera bits, request and answer block,
// Krestel status, video information) against the simulated firmware.
#include "ControllerFixture.h"

using namespace WYBSDK::Device::Controller;
using namespace wyb::platform::sim;

namespace {
// The two models differ in the auto-framing sensitivity they accept: level 4 is taken by the first
// and refused by the second.
constexpr std::uint16_t kKrestelWebcam = 0x511D;
constexpr std::uint16_t kMirresk = 0x513D;

WybRect makeRect(int x, int y, int width, int height)
{
    WybRect rect;
    rect.x = x;
    rect.y = y;
    rect.width = width;
    rect.height = height;
    return rect;
}

void expectRect(const WybRect &rect, int x, int y, int width, int height)
{
    // Non-fatal checks let all four fields be reported in one run. A failure points at this
    // helper, not at the test that called it.
    EXPECT_EQ(rect.x, x);
    EXPECT_EQ(rect.y, y);
    EXPECT_EQ(rect.width, width);
    EXPECT_EQ(rect.height, height);
}
} // namespace

// Gives each test one simulated Krestel webcam on unit 6. Tests usually load a firmware block,
// call the controller and then look at the sent blocks or the stored block. Because the controller
// reads the camera block again for each call, a test can replace it after open and the next getter
// sees the new content.
class WebcamTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        card = addCard(kKrestelWebcam, 6);
        ASSERT_TRUE(card.firmware);
    }
    SimCard card;
};

TEST_F(WebcamTest, CameraBitsAreAlwaysWrittenAndKeepTheOtherBits)
{
    // Byte 0 is 0x2B, binary 0010 1011, so the HDR bit 5 is already on. The other bytes hold mixed
    // values that must come back unchanged.
    card.firmware->setBlock(SimMakerFirmware::kCamera, {0x2B, 0x11, 0x22, 2, 0x41, 0x55, 0, 0});
    auto controller = open(card);
    ASSERT_EQ(controller->setHDRMode(true), 0); // bit 5 already set: still written
    ASSERT_EQ(writes(21).size(), 1u);
    EXPECT_EQ(writes(21)[0].data,
              (std::vector<std::uint8_t> {0x2B, 0x11, 0x22, 2, 0x41, 0x55, 0, 0}));
    ASSERT_EQ(controller->setVerticalMirrorMode(true), 0);
    // Vertical mirror is bit 5 of byte 4: 0x41 with 0x20 added gives 0x61. Bit 1 of that byte,
    // active noise reduction, stays clear, as the next getter confirms.
    EXPECT_EQ(card.firmware->block(SimMakerFirmware::kCamera)[4], 0x61);
    bool on = false;
    ASSERT_EQ(controller->getActiveNoiseReductionMode(on), 0);
    EXPECT_FALSE(on);
    // The setter accepts 7 without an error, and the status then reads back as running.
    ASSERT_EQ(controller->setAutoFramingStatus(static_cast<WybAFStatus>(7)), 0);
    WybAFStatus status {};
    ASSERT_EQ(controller->getAutoFramingStatus(status), 0);
    EXPECT_EQ(status, WybAFStatusRunning);
}

TEST_F(WebcamTest, EachCameraFeatureOwnsItsBit)
{
    using Impl = WYBDeviceControllerImpl;
    // Pairs a getter and setter with the one bit they share, so a single loop can test every
    // feature in the table. For HDR, byte 0 and bit 5, the block with only that bit has 0x20 there
    // and the block with all but that bit has 0xDF.
    struct Case
    {
        const char *feature;
        int (Impl::*get)(bool &);
        int (Impl::*set)(const bool &);
        std::size_t byte;
        int bit;
    };
    const Case cases[] = {
        { "auto-framing OSD", &Impl::getAutoFramingOSDMode, &Impl::setAutoFramingOSDMode, 0, 2 },
        { "face auto-focus", &Impl::getFaceAutoFocusMode, &Impl::setFaceAutoFocusMode, 0, 3 },
        { "3D noise reduction", &Impl::get3DNRMode, &Impl::set3DNRMode, 0, 4 },
        { "HDR", &Impl::getHDRMode, &Impl::setHDRMode, 0, 5 },
        { "auto-framing", &Impl::getAutoFramingMode, &Impl::setAutoFramingMode, 0, 6 },
        { "active noise reduction", &Impl::getActiveNoiseReductionMode,
            &Impl::setActiveNoiseReductionMode, 4, 1 },
        { "horizontal mirror", &Impl::getHorizontalMirrorMode, &Impl::setHorizontalMirrorMode, 4,
            4 },
        { "vertical mirror", &Impl::getVerticalMirrorMode, &Impl::setVerticalMirrorMode, 4, 5 },
    };
    auto controller = open(card);
    const std::vector<std::uint8_t> zeros(8, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.feature);
        std::vector<std::uint8_t> only = zeros;
        only[c.byte] = static_cast<std::uint8_t>(1u << c.bit);
        std::vector<std::uint8_t> allBut(8, 0xFF);
        allBut[c.byte] = static_cast<std::uint8_t>(~(1u << c.bit));

        // The getter reads its bit and no other.
        bool on = false;
        card.firmware->setBlock(SimMakerFirmware::kCamera, only);
        // A member pointer needs a raw object pointer, hence get(), and the inner parentheses are
        // required because a call binds tighter than the member access.
        ASSERT_EQ((controller.get()->*c.get)(on), 0);
        EXPECT_TRUE(on);
        card.firmware->setBlock(SimMakerFirmware::kCamera, allBut);
        ASSERT_EQ((controller.get()->*c.get)(on), 0);
        EXPECT_FALSE(on);

        // The setter changes its bit and no other.
        card.firmware->setBlock(SimMakerFirmware::kCamera, zeros);
        // Each direction starts from the opposite state: switching on from all zeros must leave
        // one bit set, and switching off from all ones must leave one bit clear. A setter touching
        // a neighbouring bit fails one of the two.
        ASSERT_EQ((controller.get()->*c.set)(true), 0);
        EXPECT_EQ(card.firmware->block(SimMakerFirmware::kCamera), only);
        card.firmware->setBlock(SimMakerFirmware::kCamera, std::vector<std::uint8_t>(8, 0xFF));
        ASSERT_EQ((controller.get()->*c.set)(false), 0);
        EXPECT_EQ(card.firmware->block(SimMakerFirmware::kCamera), allBut);
    }
}

TEST_F(WebcamTest, LastPausedRectangleIsUnpackedFromItsSixBytes)
{
    auto controller = open(card);
    // A rectangle whose packed form is 10 20 31 40 50 62; the firmware keeps the current
    // rectangle as the one at the last pause when the next one is set.
    ASSERT_EQ(controller->setAutoFramingPosition(makeRect(0x110, 0x320, 0x240, 0x650)), 0);
    const auto sent = writes(26);
    ASSERT_EQ(sent.size(), 2u);
    // Bytes 11 to 16 hold the packed rectangle: low bytes of x and y, then a byte with the high
    // digit of y above that of x, then the same for width and height. x 0x110 and y 0x320 give 10
    // 20 31; width 0x240 and height 0x650 give 40 50 62.
    EXPECT_EQ(std::vector<std::uint8_t>(sent[1].data.begin() + 11, sent[1].data.begin() + 17),
        (std::vector<std::uint8_t> { 0x10, 0x20, 0x31, 0x40, 0x50, 0x62 }));
    // Setting a second rectangle makes the firmware move the first into the last-pause place, so
    // the two getters must now return different rectangles.
    ASSERT_EQ(controller->setAutoFramingPosition(makeRect(1, 2, 3, 4)), 0);

    WybRect rect;
    ASSERT_EQ(controller->getAutoFramingLastPausedPosition(rect), 0);
    expectRect(rect, 0x110, 0x320, 0x240, 0x650);
    WybRect current;
    ASSERT_EQ(controller->getAutoFramingPosition(current), 0);
    expectRect(current, 1, 2, 3, 4);
}

TEST_F(WebcamTest, Sensitivity)
{
    // The stored 9 is above the highest level and reads as 5.
    card.firmware->setBlock(SimMakerFirmware::kCamera, {0, 0, 0, 9, 0, 0, 0, 0});
    auto controller = open(card);
    WybAFSensitivity value {};
    ASSERT_EQ(controller->getAutoFramingSensitivity(value), 0);
    EXPECT_EQ(value, 5);
    ASSERT_EQ(controller->setAutoFramingSensitivity(WybAFSensitivity4), 0); // Krestel model
    EXPECT_EQ(card.firmware->block(SimMakerFirmware::kCamera)[3], 4);
    clearLog();
    // A value of -1 is no error on this model: the block is still written, with byte 3 keeping its
    // earlier 4.
    ASSERT_EQ(controller->setAutoFramingSensitivity(static_cast<WybAFSensitivity>(-1)), 0);
    ASSERT_EQ(writes(21).size(), 1u);
    EXPECT_EQ(writes(21)[0].data[3], 4); // written back unchanged

    SimCard mirresk = addCard(kMirresk, 6, 2);
    auto other = open(mirresk);
    // The same level that the Krestel model stored is refused here with -10.
    EXPECT_EQ(other->setAutoFramingSensitivity(WybAFSensitivity4), -10);
    EXPECT_TRUE(writes().empty());
}

TEST_F(WebcamTest, RequestAnswerBlock)
{
    auto controller = open(card);
    ASSERT_EQ(controller->setAutoFramingPosition(makeRect(0x1234, 0x0ABC, 0x0F00, 1)), 0);
    const auto sent = writes(26);
    ASSERT_EQ(sent.size(), 2u); // query, then the change
    EXPECT_EQ(sent[0].data[0], 0x03);
    EXPECT_EQ(sent[0].data[1], 0x04);
    const std::vector<std::uint8_t> change(sent[1].data.begin() + 11, sent[1].data.begin() + 17);
    EXPECT_EQ(sent[1].data[0], 0x05);
    // Coordinates keep 12 bits, so x 0x1234 is cut to 0x234. Its high digit 2 joins y's A as 0xA2,
    // and 0x0F joins height's 0 with width's F. Reading back therefore gives 0x234, not 0x1234.
    EXPECT_EQ(change, (std::vector<std::uint8_t> {0x34, 0xBC, 0xA2, 0x00, 0x01, 0x0F}));
    WybRect current;
    ASSERT_EQ(controller->getAutoFramingPosition(current), 0);
    expectRect(current, 0x234, 0xABC, 0xF00, 1);

    clearLog();
    ASSERT_EQ(controller->setAWBParameters(300, 2), 0);
    ASSERT_EQ(writes(26).size(), 2u);
    EXPECT_EQ(writes(26)[1].data[0], 0x04);
    EXPECT_EQ(writes(26)[1].data[2], 0x02);
    // The first parameter keeps only its low byte: 300 is 0x12C, so 0x2C is sent and read back as
    // 44. The second parameter goes in byte 2.
    EXPECT_EQ(writes(26)[1].data[3], 0x2C);
    int first = 0;
    int second = 0;
    ASSERT_EQ(controller->getAWBParameters(first, second), 0);
    EXPECT_EQ(first, 0x2C);
    EXPECT_EQ(second, 2);

    // The setter does not hold the level to the reported range: 20 is stored and read back
    // although the range below ends at 8.
    ASSERT_EQ(controller->setAINRLevel(20), 0);
    int level = 0;
    ASSERT_EQ(controller->getAINRLevel(level), 0);
    EXPECT_EQ(level, 20);
    WybSettingRange<int> range;
    clearLog();
    ASSERT_EQ(controller->getAINRLevelRange(range), 0);
    EXPECT_EQ(range.max, 8);
    EXPECT_EQ(range.defaultValue, 5);
    // The range is answered without asking the device.
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(WebcamTest, ShortRequestBlockSendsNoQuery)
{
    // Eight bytes cannot hold the rectangle at bytes 11 to 16. The length is checked first, so the
    // getter fails with -13 before it sends its query.
    card.firmware->setBlock(SimMakerFirmware::kRequest, std::vector<std::uint8_t>(8, 0));
    auto controller = open(card);
    WybRect rect;
    EXPECT_EQ(controller->getAutoFramingPosition(rect), -13);
    EXPECT_TRUE(writes().empty());
}

TEST_F(WebcamTest, KrestelStatusAndVideoInformation)
{
    std::vector<std::uint8_t> krestel(16, 0);
    krestel[0] = 0x34;
    krestel[1] = 0x12;
    krestel[2] = 0xAB;
    krestel[12] = 0x08;
    krestel[13] = 0x66;
    card.firmware->setBlock(SimMakerFirmware::kKrestel, krestel);
    auto controller = open(card);
    WybKrestelStatus status;
    ASSERT_EQ(controller->getKrestelStatus(status), 0);
    // Byte 2 supplies the high digits of both values: its low half B goes above 0x34 to give
    // 0xB34, and its high half A goes above 0x12 to give 0xA12.
    EXPECT_EQ(status.pairValues[0], 0xB34);
    EXPECT_EQ(status.pairValues[1], 0xA12);
    EXPECT_TRUE(status.videoPresent);
    EXPECT_EQ(status.videoFormat, WYBSDK::WybVideoFormat::YUY2);
    EXPECT_EQ(status.resolution, WYBSDK::WybResolution(1920, 1080));
    EXPECT_EQ(status.frameRate, WYBSDK::WybFrameRate(30u, 1u));

    struct Case
    {
        std::vector<std::uint8_t> block;
        int result;
        WYBSDK::WybVideoFormat format;
        WYBSDK::WybResolution resolution;
    };
    const WYBSDK::WybVideoFormat untouched = WYBSDK::WybVideoFormat::RGB;
    // The outputs are filled in the order format, resolution, rate. A first byte of 0 answers -27
    // and an unknown format 5 answers -16, both before any output changes. In the last row format
    // 0 is already stored as YUY2 and the resolution as 0x0 when -16 is returned. 0x96 here and
    // 0x66 above share the low digit 6, and both give 30 frames.
    const std::vector<Case> cases = {
        {{1, 2, 0x96, 0}, 0, WYBSDK::WybVideoFormat::NV12, {3840, 2160}},
        {{0, 2, 0x96, 0}, -27, untouched, {7, 7}},
        {{1, 5, 0x96, 0}, -16, untouched, {7, 7}},
        {{1, 0, 0x0F, 0}, -16, WYBSDK::WybVideoFormat::YUY2, {0, 0}},
    };
    for (const Case &c : cases) {
        card.firmware->setBlock(SimMakerFirmware::kPreview, c.block);
        WYBSDK::WybVideoFormat format = untouched;
        WYBSDK::WybResolution resolution(7, 7);
        WYBSDK::WybFrameRate rate(99u, 1u);
        EXPECT_EQ(controller->getVideoInfo(format, resolution, rate), c.result);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(resolution, c.resolution);
        if (c.result == 0)
            EXPECT_EQ(rate, WYBSDK::WybFrameRate(30u, 1u));
        else
            EXPECT_EQ(rate, WYBSDK::WybFrameRate(99u, 1u));
    }
}

TEST_F(WebcamTest, WebcamVersionBlock)
{
    std::vector<std::uint8_t> block(32, 0);
    const std::uint8_t bytes[] = {1, 2, 0x34, 0x12, 3, 4, 5, 0, 6, 7, 8, 0, 0, 0, 5, 0};
    // Copied to offset 14, the list puts 3, 4, 5 at bytes 18 to 20, which become the main version,
    // and 0, 0, 5 at bytes 26 to 28, which become the AP version. The group 6, 7, 8 at byte 22
    // must not be returned by either getter.
    std::copy(std::begin(bytes), std::end(bytes), block.begin() + 14);
    card.firmware->setBlock(SimMakerFirmware::kWebcamVersion, block);
    auto controller = open(card);
    std::string ap;
    std::string main;
    ASSERT_EQ(controller->getAPVersion(ap), 0);
    ASSERT_EQ(controller->getMainVersion(main), 0);
    EXPECT_EQ(ap, "0.0.5"); // the preferred AP version of bytes 26-29
    EXPECT_EQ(main, "3.4.5");
}
