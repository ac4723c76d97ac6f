// Byte layouts of the second and third parts of the general-settings block (HDR-to-SDR,
// recording, AP control, link mode, splitter, debug channel), the webcam noise reduction,
// status requests and maintenance bits, and the routing of the multi-port card's HID features.
#include "ControllerFixture.h"

#include <wybplatform/UsbHost.h>
#include <wybsdk/WybDeviceIdentifier.h>

#include <functional>

using namespace WYBSDK::Device::Controller;
using namespace wyb::platform::sim;
using wyb::platform::kUvcGetCur;

namespace {

constexpr std::uint16_t kMedornG2 = 0x3551;
constexpr std::uint16_t kJasorn = 0x1515;
constexpr std::uint16_t kHolesk = 0x513A;
constexpr std::uint16_t kMirresk = 0x513D;
constexpr std::uint16_t kKrestelWebcam = 0x511D;
constexpr std::uint16_t kYadornFirst = 0x7500;
constexpr std::uint16_t kKelorn = 0x0531;

// A settings block whose bytes are all distinct, so a stray change shows.
std::vector<std::uint8_t> patternedSettings()
{
    std::vector<std::uint8_t> settings(32);
    for (std::size_t i = 0; i < settings.size(); ++i)
        settings[i] = static_cast<std::uint8_t>(0x40 + i);
    return settings;
}

struct WriteCase
{
    const char *name;
    std::function<int()> call;
    std::vector<std::size_t> bytes; // the only bytes that may differ from the block as read
    std::vector<std::pair<std::size_t, std::uint8_t>> expect;
};

} // namespace

class SettingsRoutingTest : public ControllerFixture
{
protected:
    // Runs each case against a fresh copy of `block` on `selector` and checks the one write.
    void runWriteCases(const SimCard &card, std::uint8_t selector,
                       const std::vector<std::uint8_t> &block, const std::vector<WriteCase> &cases)
    {
        for (const WriteCase &c : cases) {
            SCOPED_TRACE(c.name);
            card.firmware->setBlock(selector, block);
            clearLog();
            ASSERT_EQ(c.call(), 0);
            const auto sent = writes(selector);
            ASSERT_EQ(sent.size(), 1u);
            ASSERT_EQ(sent[0].data.size(), block.size());
            for (std::size_t index : changedBytes(block, sent[0].data))
                EXPECT_NE(std::find(c.bytes.begin(), c.bytes.end(), index), c.bytes.end())
                    << "byte " << index;
            for (const auto &[index, value] : c.expect)
                EXPECT_EQ(sent[0].data[index], value) << "byte " << index;
        }
    }
};

TEST_F(SettingsRoutingTest, ThirdPartOfTheSettingsBlockOnACardWithSplitterAndLinkMode)
{
    SimCard card = addCard(kMedornG2, 3);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);
    std::vector<std::uint8_t> settings = patternedSettings();
    settings[17] = 0; // HDR-to-SDR off
    settings[21] = 0; // link mode 0

    runWriteCases(card, SimMakerFirmware::kSettings, settings, {
        {"splitter copy", [&] { return controller->setEDIDSplitterMode(WybEDIDSplitterModeCopy); },
         {20, 22}, {{20, 4}, {22, 2}}},
        {"splitter internal",
         [&] { return controller->setEDIDSplitterMode(WybEDIDSplitterModeInternal); },
         {20, 22}, {{20, 4}, {22, 1}}},
        {"splitter out of range",
         [&] { return controller->setEDIDSplitterMode(static_cast<WybEDIDSplitterMode>(5)); },
         {20, 22}, {{20, 4}, {22, 0}}},
        {"link mode 5 counts as 1",
         [&] { return controller->setLinkMode(static_cast<WybLinkMode>(5)); },
         {20, 21}, {{20, 1}, {21, 1}}},
        {"hdr to sdr on", [&] { return controller->setHDRToSDR(true); }, {15, 17},
         {{15, 2}, {17, 1}}},
    });

    // Splitter codes read back: device 0, 1, 2 are merge, internal, copy; others unknown.
    struct ReadCase
    {
        std::uint8_t device;
        WybEDIDSplitterMode mode;
    };
    for (const ReadCase &c : {ReadCase {0, WybEDIDSplitterModeMerge},
                              ReadCase {1, WybEDIDSplitterModeInternal},
                              ReadCase {2, WybEDIDSplitterModeCopy},
                              ReadCase {7, WybEDIDSplitterModeUnknown}}) {
        settings[22] = c.device;
        card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
        WybEDIDSplitterMode mode = static_cast<WybEDIDSplitterMode>(99);
        ASSERT_EQ(controller->getEDIDSplitterMode(mode), 0);
        EXPECT_EQ(mode, c.mode) << int(c.device);
    }

    // Link mode and HDR-to-SDR skip the write when the device already holds the value.
    settings[21] = 1;
    settings[17] = 1;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
    clearLog();
    EXPECT_EQ(controller->setLinkMode(WybLinkMode1), 0);
    EXPECT_EQ(controller->setHDRToSDR(true), 0);
    EXPECT_TRUE(writes().empty());
    WybLinkMode link {};
    ASSERT_EQ(controller->getLinkMode(link), 0);
    EXPECT_EQ(link, WybLinkMode1);
    bool hdr = false;
    ASSERT_EQ(controller->getHDRToSDR(hdr), 0);
    EXPECT_TRUE(hdr);
}

TEST_F(SettingsRoutingTest, RecordingApControlEncoderAndDebugBytesOfTheJasorn)
{
    SimCard card = addCard(kJasorn, 5);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);
    std::vector<std::uint8_t> settings = patternedSettings();
    settings[16] = 0x07; // H.265 code 0, low nibble 7
    settings[23] = 0x20; // debug off, level code 2

    runWriteCases(card, SimMakerFirmware::kSettings, settings, {
        {"start recording", [&] { return controller->startRecording(true); }, {15, 18},
         {{15, 2}, {18, 1}}},
        {"stop recording", [&] { return controller->startRecording(false); }, {15, 18},
         {{15, 2}, {18, 2}}},
        {"ap control on", [&] { return controller->setAPControl(true); }, {15, 17},
         {{15, 4}, {17, 1}}},
        {"h265 normal", [&] { return controller->setH265EncodingQuality(WybEncodeQualityNormal); },
         {0, 16}, {{0, 4}, {16, 0x27}}},
        {"debug on keeps the level", [&] { return controller->setDebugState(true); }, {20, 23},
         {{20, 4}, {23, 0x21}}},
        {"debug level 0", [&] { return controller->setDebugLevel(WybDebugLevel0); }, {20, 23},
         {{20, 4}, {23, 0x10}}},
        {"debug level 2 writes code 0",
         [&] { return controller->setDebugLevel(static_cast<WybDebugLevel>(2)); }, {20, 23},
         {{20, 4}, {23, 0x00}}},
        {"debug connect", [&] { return controller->setDebugConnect(true); }, {20, 24},
         {{20, 8}, {24, 1}}},
    });

    // AP control is written even when the card already has the value.
    settings[17] = 1;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
    clearLog();
    ASSERT_EQ(controller->setAPControl(true), 0);
    EXPECT_EQ(writes(11).size(), 1u);

    // The debug state is the low half of byte 23 (byte 24 is the connect flag); an unknown
    // level code leaves the caller's value.
    settings[23] = 0x31;
    settings[24] = 0;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
    bool debug = false;
    ASSERT_EQ(controller->getDebugState(debug), 0);
    EXPECT_TRUE(debug);
    WybDebugLevel level = WybDebugLevel1;
    ASSERT_EQ(controller->getDebugLevel(level), 0);
    EXPECT_EQ(level, WybDebugLevel1);
    bool connected = true;
    ASSERT_EQ(controller->getDebugConnect(connected), 0);
    EXPECT_FALSE(connected);
    WybEncodeQuality quality {};
    ASSERT_EQ(controller->getH265EncodingQuality(quality), 0);
    EXPECT_EQ(quality, WybEncodeQualityBest);
}

TEST_F(SettingsRoutingTest, HoleskNoiseReductionLevels)
{
    SimCard card = addCard(kHolesk, 4);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);
    card.firmware->setBlock(SimMakerFirmware::kNoiseReduction, {0, 0x11, 0x22, 0x33});
    clearLog();
    ASSERT_EQ(controller->setHoleskNoiseReductionMode(static_cast<WybHoleskNR>(-1)), 0);
    ASSERT_EQ(writes(14).size(), 1u);
    EXPECT_EQ(writes(14)[0].data, (std::vector<std::uint8_t> {3, 0x11, 0x22, 0x33}));
    clearLog();
    ASSERT_EQ(controller->setHoleskNoiseReductionMode(WybHoleskNR3), 0);
    EXPECT_TRUE(writes().empty());

    for (const auto &[device, mode] : std::vector<std::pair<std::uint8_t, WybHoleskNR>> {
             {0, WybHoleskNR0}, {2, WybHoleskNR2}, {9, WybHoleskNR3}}) {
        card.firmware->setBlock(SimMakerFirmware::kNoiseReduction, {device, 0, 0, 0});
        WybHoleskNR read {};
        ASSERT_EQ(controller->getHoleskNoiseReductionMode(read), 0);
        EXPECT_EQ(read, mode);
    }

    // Only the Holesk has it, whatever the model record says otherwise.
    SimCard other = addCard(kMirresk, 6, 2);
    auto webcam = open(other);
    WybHoleskNR read {};
    EXPECT_EQ(webcam->getHoleskNoiseReductionMode(read), -2);
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(SettingsRoutingTest, WhiteBalanceAndColourCheckerRequests)
{
    SimCard card = addCard(kMirresk, 6);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);

    WybWBStatus wb {};
    int value = -1;
    ASSERT_EQ(controller->getWBStatus(wb, value), 0);
    ASSERT_EQ(writes(26).size(), 1u);
    EXPECT_EQ(writes(26)[0].data[0], 0x04);
    EXPECT_EQ(writes(26)[0].data[1], 0x01);
    EXPECT_EQ(wb, WybWBStatus1);
    EXPECT_EQ(value, 5000);

    // Before a run the checker reports status 0 and value 0.
    WybColorCheckerAWBStatus checker = WybColorCheckerAWBStatus1;
    value = -1;
    ASSERT_EQ(controller->getColorCheckerAWBStatus(checker, value), 0);
    EXPECT_EQ(checker, WybColorCheckerAWBStatus0);
    EXPECT_EQ(value, 0);

    clearLog();
    ASSERT_EQ(controller->startColorCheckerAWB(), 0);
    ASSERT_EQ(writes(26).size(), 1u);
    EXPECT_EQ(writes(26)[0].data[0], 0x05);
    EXPECT_EQ(writes(26)[0].data[1], 0x00);
    EXPECT_TRUE(requests(kUvcGetCur, 26).empty()); // no answer is read

    ASSERT_EQ(controller->getColorCheckerAWBStatus(checker, value), 0);
    EXPECT_EQ(checker, WybColorCheckerAWBStatus1);
    EXPECT_EQ(value, 6500);
}

TEST_F(SettingsRoutingTest, BeamformingAndFactoryResetBits)
{
    SimCard card = addCard(kKrestelWebcam, 6);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);
    card.firmware->setBlock(SimMakerFirmware::kCamera, {0x7C, 0x11, 0x22, 3, 0x32, 0, 0, 0});
    ASSERT_EQ(controller->setBeamformingMode(true), 0);
    EXPECT_EQ(card.firmware->block(SimMakerFirmware::kCamera)[4], 0xB2);
    bool on = false;
    ASSERT_EQ(controller->getBeamformingMode(on), 0);
    EXPECT_TRUE(on);

    clearLog();
    ASSERT_EQ(controller->factoryReset(), 0);
    ASSERT_EQ(writes(21).size(), 1u);
    EXPECT_EQ(writes(21)[0].data,
              (std::vector<std::uint8_t> {0x01, 0x11, 0x22, 3, 0xB2, 0, 0, 0}));
}

TEST_F(SettingsRoutingTest, MultiPortCardUsesItsHidControllerBesideTheExtensionUnit)
{
    SimCard card = addCard(kYadornFirst, 3);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);
    std::vector<std::uint8_t> settings = patternedSettings();
    settings[9] = 0;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);

    // HDCP, HDMI version and source mode never touch the extension unit.
    ASSERT_EQ(controller->setHDCPMode(true), 0);
    bool hdcp = false;
    ASSERT_EQ(controller->getHDCPMode(hdcp), 0);
    EXPECT_TRUE(hdcp);
    ASSERT_EQ(controller->setYadornSourceMode(WybYadornSourceModeSplit), 0);
    WybYadornSourceMode source {};
    ASSERT_EQ(controller->getYadornSourceMode(source), 0);
    EXPECT_EQ(source, WybYadornSourceModeSplit);
    WybHDMIVersion hdmi {};
    EXPECT_EQ(controller->getHDMIVersion(hdmi), 0);
    EXPECT_TRUE(m_bus->requestLog().empty());
    EXPECT_EQ(card.firmware->block(SimMakerFirmware::kSettings)[9], 0);

    // It has no backend for the list of HDMI versions.
    WYBSDK::WybList<WybHDMIVersion> versions;
    EXPECT_EQ(controller->getSupportedHDMIVersion(versions), -12);

    // The debug state of its 9339 part is byte 24 of the settings block, with command 8.
    runWriteCases(card, SimMakerFirmware::kSettings, settings, {
        {"debug on", [&] { return controller->setDebugState(true); }, {20, 24},
         {{20, 8}, {24, 1}}},
    });
    settings[23] = 0x01;
    settings[24] = 0x00;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
    bool debug = true;
    ASSERT_EQ(controller->getDebugState(debug), 0);
    EXPECT_FALSE(debug);
}

TEST_F(SettingsRoutingTest, EdidBridgeCardsAnswerImageFeaturesThroughTheBridge)
{
    SimCard card = addCard(kKelorn, 3);
    ASSERT_TRUE(card.firmware);
    auto controller = open(card);
    unsigned long size = 0;
    ASSERT_EQ(controller->getEDIDSize(size), 0);
    EXPECT_EQ(size, 256u);
    EXPECT_EQ(controller->exportEDID(nullptr, 256), -10);
    std::vector<unsigned char> image(256);
    EXPECT_EQ(controller->exportEDID(image.data(), 128), -10);
    ASSERT_EQ(controller->exportEDID(image.data(), 256), 0);
    EXPECT_EQ(image[1], 0xFF); // EDID header

    // The forced timing has no bridge or extension-unit path.
    WybEDIDDetailedTiming forced;
    EXPECT_EQ(controller->getEDIDDetailedTimingForce(forced), -12);
    // No extension-unit request for any of this.
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(SettingsRoutingTest, VariableRefreshFollowsTheModelAndTheNevornFirmware)
{
    // The Nevorn offers variable refresh from AP firmware 1.5.11.0 on, compared part by part.
    struct Case
    {
        std::uint8_t ap[4];
        bool vrr;
    };
    const Case cases[] = {
        {{1, 5, 11, 0}, true},  {{1, 5, 11, 1}, true},   {{1, 6, 0, 0}, true},
        {{2, 0, 0, 0}, true},   {{1, 5, 10, 255}, false}, {{1, 4, 12, 0}, false},
        {{0, 9, 99, 99}, false},
    };
    SimCard nevorn = addCard(0x0553, 3);
    ASSERT_TRUE(nevorn.firmware);
    for (const Case &c : cases) {
        auto block = nevorn.firmware->block(SimMakerFirmware::kVersion);
        std::copy(std::begin(c.ap), std::end(c.ap), block.begin() + 22);
        nevorn.firmware->setBlock(SimMakerFirmware::kVersion, block);
        auto controller = open(nevorn); // a new controller: the version cache is per object
        EXPECT_EQ(controller->isVRRSupported(), c.vrr)
            << int(c.ap[0]) << '.' << int(c.ap[1]) << '.' << int(c.ap[2]) << '.' << int(c.ap[3]);
    }

    // Other models: the flag alone decides, and a closed controller answers false.
    SimCard kelorn = addCard(kKelorn, 3, 2);
    EXPECT_TRUE(open(kelorn)->isVRRSupported());
    SimCard hilorn = addCard(0x1513, 3, 3);
    EXPECT_FALSE(open(hilorn)->isVRRSupported());
    WYBDeviceControllerImpl closed(kelorn.record);
    EXPECT_FALSE(closed.isVRRSupported());
}

TEST_F(SettingsRoutingTest, SideControllerThatDoesNotOpenLeavesTheControllerClosed)
{
    // The EDID bridge is found by the serial number in the id; another serial finds none.
    SimCard kelorn = addCard(kKelorn, 3);
    WYBSDK::Device::WybDevice record = kelorn.record;
    record.id.setString(WYBSDK::Utility::encodeBase64("1994-1329-SN9999").c_str());
    WYBDeviceControllerImpl controller(record);
    EXPECT_EQ(controller.openDevice(), -11);
    bool hdcp = false;
    EXPECT_EQ(controller.getHDCPMode(hdcp), -12);
    unsigned long size = 0;
    EXPECT_EQ(controller.getEDIDSize(size), -12);
}
