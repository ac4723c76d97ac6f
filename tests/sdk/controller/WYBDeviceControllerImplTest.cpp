// Open, close and routing of the controller implementation, and the capture-card features of the
// general-settings, state, version, volume and colour-range blocks, against the simulator.
#include "ControllerFixture.h"

#include <wybplatform/UsbHost.h>
#include <wybsdk/WybDeviceIdentifier.h>

#include <chrono>
#include <string>
#include <thread>

using namespace WYBSDK::Device::Controller;
using namespace wyb::platform::sim;
using wyb::platform::kUvcGetCur;
using wyb::platform::kUvcGetLen;

namespace {

// Identifier texts carry the same id in decimal: 0x1513 is 5395, the second field of
// "1994-5395-SN0001" further down.
constexpr std::uint16_t kHilorn = 0x1513;
constexpr std::uint16_t kDarresk = 0x313A;

// Waits (bounded) until the volume writer has sent a block that satisfies `done`.
template<typename Pred>
bool waitForWrite(const std::function<std::vector<SimRequestRecord>()> &get, Pred done)
{
    // Up to 200 rounds with a 5 ms pause give the writer about a second. The log is fetched anew
    // in each round, so blocks sent while waiting are seen; a matching block already in the log
    // ends the wait at once.
    for (int i = 0; i < 200; ++i) {
        for (const SimRequestRecord &record : get()) {
            if (done(record.data))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace

// Gives each test one simulated Hilorn card. Tests talk to the controller on one side and to the
// card's firmware blocks and the bus log on the other, so they can check both the answer and the
// traffic behind it. Opening a Hilorn starts a volume writer that sends requests in the
// background, which is why tests that count traffic filter by selector or leave the volume
// requests out.
class CaptureCardTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        card = addCard(kHilorn, 3);
        // Tests use the firmware pointer without checking it. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so a missing firmware is never dereferenced there.
        ASSERT_TRUE(card.firmware);
    }

    // The volume writer asks for its block length whenever it starts; everything else counts.
    std::vector<SimRequestRecord> requestsBesideVolume() const
    {
        std::vector<SimRequestRecord> found;
        for (const SimRequestRecord &record : m_bus->requestLog()) {
            // Selector 13 is the volume block. Its length request comes from the writer at a
            // moment the test does not control, so counting it would make the result depend on
            // timing.
            if (record.selector != 13)
                found.push_back(record);
        }
        return found;
    }

    SimCard card;
};

TEST_F(CaptureCardTest, OpenReadsTheVolumeBlockAndClosedCallsAnswerNotOpened)
{
    // Constructing the controller does not open it: until openDevice succeeds, a feature the card
    // does have answers -12.
    WYBDeviceControllerImpl controller(card.record);
    bool hdcp = false;
    EXPECT_EQ(controller.getHDCPMode(hdcp), -12);

    ASSERT_EQ(controller.openDevice(), 0);
    // The start value -1 differs from the expected level, so the 10 must have come from the
    // controller.
    int hdmi = -1;
    EXPECT_EQ(controller.getHDMIVolume(hdmi), 0);
    EXPECT_EQ(hdmi, 10); // the firmware's default level, read at open

    controller.closeDevice();
    EXPECT_EQ(controller.getHDCPMode(hdcp), -12);
    // The level was held in memory while the card was open, yet after close the getter answers -12
    // instead of the remembered 10.
    EXPECT_EQ(controller.getHDMIVolume(hdmi), -12);
    controller.closeDevice(); // harmless twice
}

TEST_F(CaptureCardTest, SecondOpenIsRefusedAndKeepsTheFirstOpening)
{
    auto controller = open(card);
    // The refused open must not disturb the running one: afterwards a device read still succeeds,
    // and a volume set to 7 still reads back as 7.
    EXPECT_EQ(controller->openDevice(), -23);
    bool hdcp = true;
    EXPECT_EQ(controller->getHDCPMode(hdcp), 0);
    EXPECT_EQ(controller->setHDMIVolume(7), 0);
    int value = 0;
    EXPECT_EQ(controller->getHDMIVolume(value), 0);
    EXPECT_EQ(value, 7);
}

TEST_F(CaptureCardTest, OpenFailures)
{
    // Ids that match no model record, an id text controller, and a record whose id is no
    // identifier at all.
    SimCard unknown = addCard(0x7777, 0, 2);
    WYBDeviceControllerImpl unknownController(unknown.record);
    EXPECT_EQ(unknownController.openDevice(), -2);

    WYBDeviceControllerImpl fromText("anything");
    EXPECT_EQ(fromText.openDevice(), -2);

    WYBSDK::Device::WybDevice broken = card.record;
    // The text decodes to a single field with no product part. Parsing fails first, giving -5,
    // where a well-formed id of an unknown model gives -2.
    broken.id.setString(WYBSDK::Utility::encodeBase64("1994").c_str());
    WYBDeviceControllerImpl brokenController(broken);
    EXPECT_EQ(brokenController.openDevice(), -5);

    // A volume card whose volume block cannot be read stays closed.
    card.device->addFault(SimFault {SimFault::Kind::Stall, 3, 13, kUvcGetCur, 6, -1});
    // The stall hits the GET_CUR of selector 13, the read that open makes for the volume block.
    // Open passes the failure on as -13 and leaves the controller closed, so the next call answers
    // -12.
    WYBDeviceControllerImpl failing(card.record);
    EXPECT_EQ(failing.openDevice(), -13);
    bool hdcp = false;
    EXPECT_EQ(failing.getHDCPMode(hdcp), -12);
}

TEST_F(CaptureCardTest, OpenRefusesTransportsTypesAndProductsItDoesNotServe)
{
    using WYBSDK::Device::WybDeviceType;
    using WYBSDK::Device::WybTransportType;
    struct Case
    {
        const char *name;
        WybTransportType transport;
        WybDeviceType type;
        std::string id; // decoded identifier text
    };
    // The USB rows carry the product id of the Hilorn that opens elsewhere in these tests (5395 is
    // 0x1513), so it is the audio type that gets them refused. The PCI rows are refused with or
    // without a model record.
    const std::vector<Case> cases = {
        {"pci Tevorn", WybTransportType::PCI, WybDeviceType::VideoSource, "5217-84-1462768737-slot"},
        {"pci RalornD", WybTransportType::PCI, WybDeviceType::VideoSource, "5217-84-1459623009-slot"},
        {"pci without record", WybTransportType::PCI, WybDeviceType::VideoSource, "5217-85-1-slot"},
        {"usb audio function", WybTransportType::USB, WybDeviceType::AudioSource,
         "1994-5395-SN0001"},
        {"usb audio sink", WybTransportType::USB, WybDeviceType::AudioSink, "1994-5395-SN0001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the valid record and replaces transport, type and
        // id, so no case inherits a change from the one before.
        WYBSDK::Device::WybDevice record = card.record;
        record.transport = c.transport;
        record.type = c.type;
        record.id.setString(WYBSDK::Utility::encodeBase64(c.id).c_str());
        WYBDeviceControllerImpl controller(record);
        EXPECT_EQ(controller.openDevice(), -2);
        bool hdcp = false;
        EXPECT_EQ(controller.getHDCPMode(hdcp), -12); // left closed
    }
    // The refusal is decided from the record alone: none of the cases may have sent a request to
    // the device.
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(CaptureCardTest, WebcamWithoutExtensionUnitOpensAndSupportsNothing)
{
    // The 0 stands where the Hilorn card has its unit number 3; this card has no extension unit.
    // Open still succeeds, and the features asked for below answer -2 without any traffic.
    SimCard webcam = addCard(kDarresk, 0, 3);
    auto controller = open(webcam);
    bool flag = false;
    WybLED led {};
    std::string text;
    EXPECT_EQ(controller->getHDCPMode(flag), -2);
    EXPECT_EQ(controller->getLED(led), -2);
    EXPECT_EQ(controller->getMainVersion(text), -2);
    EXPECT_EQ(controller->getAutoFramingMode(flag), -2);
    EXPECT_TRUE(m_bus->requestLog().empty());
}

TEST_F(CaptureCardTest, SettersRewriteTheWholeBlockChangingOnlyTheirBytes)
{
    std::vector<std::uint8_t> settings(32);
    // The bytes run 0x40, 0x41, 0x42 and so on, all different, so a byte that a setter moves or
    // clears by mistake shows up in the comparison.
    for (std::size_t i = 0; i < settings.size(); ++i)
        settings[i] = static_cast<std::uint8_t>(0x40 + i);
    settings[0] = 0;
    // HDCP has to start switched on: the setter skips the write when the value is already there,
    // and the first case expects exactly one write.
    settings[9] = 1; // HDCP on
    settings[8] = 0x05;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
    auto controller = open(card);

    struct Case
    {
        const char *name;
        std::function<int()> call;
        std::vector<std::size_t> bytes; // bytes that may change (command byte included)
        std::vector<std::pair<std::size_t, std::uint8_t>> expect;
    };
    // Byte 0 carries a command that tells the firmware which part changed: 16 for HDCP, 4 for the
    // encoding qualities, 1 for the LED and 2 for the clock. The cases build on each other. Byte 8
    // goes from 0x05 to 0x25 when H264 sets the upper half, then to 0x21 when MJPEG sets the lower
    // half, each keeping the other's half.
    const std::vector<Case> cases = {
        {"hdcp off", [&] { return controller->setHDCPMode(false); }, {0, 9}, {{0, 16}, {9, 0}}},
        {"h264 normal", [&] { return controller->setH264EncodingQuality(WybEncodeQualityNormal); },
         {0, 8}, {{0, 4}, {8, 0x25}}},
        {"mjpeg good", [&] { return controller->setMJPEGEncodingQuality(WybEncodeQualityGood); },
         {0, 8}, {{0, 4}, {8, 0x21}}},
        {"led 23", [&] { return controller->setLED(static_cast<WybLED>(23)); }, {0, 1},
         {{0, 1}, {1, 23}}},
        {"clock", [&] { return controller->setRTCDateTime({126, 5, 17, 23, 59, 58}); },
         {0, 2, 3, 4, 5, 6, 7}, {{0, 2}, {2, 126}, {3, 5}, {7, 58}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken again for each case because the firmware keeps what the previous case wrote; the
        // comparison must be with the block this setter will read.
        const std::vector<std::uint8_t> before = card.firmware->block(SimMakerFirmware::kSettings);
        clearLog();
        ASSERT_EQ(c.call(), 0);
        // A setter is one read-modify-write: ask the length, read the block, send it back whole.
        // The sent size must equal the block's size, since a partial block would lose the other
        // settings.
        ASSERT_EQ(requests(kUvcGetLen, 11).size(), 1u);
        ASSERT_EQ(requests(kUvcGetCur, 11).size(), 1u);
        const auto sent = writes(11);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].data.size(), before.size());
        // The allowed bytes may change but need not; a change anywhere else fails. The expected
        // values below then pin the bytes that matter.
        for (std::size_t index : changedBytes(before, sent[0].data))
            EXPECT_NE(std::find(c.bytes.begin(), c.bytes.end(), index), c.bytes.end()) << index;
        for (const auto &[index, value] : c.expect)
            EXPECT_EQ(sent[0].data[index], value) << index;
    }
}

TEST_F(CaptureCardTest, SingleByteSettersSkipTheWriteWhenUnchanged)
{
    auto controller = open(card);
    // These calls bring the card to known values first. The log is cleared after them, so only the
    // repeated calls are judged.
    ASSERT_EQ(controller->setHDCPMode(true), 0);
    ASSERT_EQ(controller->setLED(static_cast<WybLED>(4)), 0);
    ASSERT_EQ(controller->setColorRange(WybColorRange1), 0);
    clearLog();
    EXPECT_EQ(controller->setHDCPMode(true), 0);
    EXPECT_EQ(controller->setLED(static_cast<WybLED>(4)), 0);
    EXPECT_EQ(controller->setColorRange(WybColorRange1), 0);
    EXPECT_TRUE(writes().empty());
    // The clock is always written, also with the time the card already shows.
    EXPECT_EQ(controller->setRTCDateTime({0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(controller->setRTCDateTime({0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(writes(11).size(), 2u);
}

TEST_F(CaptureCardTest, ValueMappings)
{
    auto controller = open(card);
    // LED: out-of-range modes never reach the device; bytes above 23 read as unknown.
    EXPECT_EQ(controller->setLED(static_cast<WybLED>(24)), -10);
    EXPECT_EQ(controller->setLED(static_cast<WybLED>(-1)), -10);
    EXPECT_TRUE(writes().empty());
    for (int mode : {0, 23}) {
        ASSERT_EQ(controller->setLED(static_cast<WybLED>(mode)), 0);
        WybLED read {};
        ASSERT_EQ(controller->getLED(read), 0);
        EXPECT_EQ(read, mode);
    }
    auto settings = card.firmware->block(SimMakerFirmware::kSettings);
    settings[1] = 30;
    // In 0x15 the upper half, 1, belongs to H264 and reads as good, while the lower half, 5,
    // belongs to MJPEG and reads as normal.
    settings[8] = 0x15;
    card.firmware->setBlock(SimMakerFirmware::kSettings, settings);
    WybLED led {};
    ASSERT_EQ(controller->getLED(led), 0);
    EXPECT_EQ(led, WybLEDUnknown);
    WybEncodeQuality quality {};
    ASSERT_EQ(controller->getH264EncodingQuality(quality), 0);
    EXPECT_EQ(quality, WybEncodeQualityGood);
    ASSERT_EQ(controller->getMJPEGEncodingQuality(quality), 0);
    EXPECT_EQ(quality, WybEncodeQualityNormal);

    // Colour range: 7 reads as 2; 5 is written as 2.
    card.firmware->setBlock(SimMakerFirmware::kColorRange, {7, 0, 0, 0});
    WybColorRange range {};
    ASSERT_EQ(controller->getColorRange(range), 0);
    EXPECT_EQ(range, WybColorRange2);
    clearLog();
    ASSERT_EQ(controller->setColorRange(static_cast<WybColorRange>(5)), 0);
    ASSERT_EQ(writes(16).size(), 1u);
    EXPECT_EQ(writes(16)[0].data[0], 2);

    // Features the Hilorn lacks answer "not supported" without touching the device.
    clearLog();
    bool flag = false;
    WybEDIDSplitterMode splitter {};
    EXPECT_EQ(controller->getHDRToSDR(flag), -2);
    EXPECT_EQ(controller->getEDIDSplitterMode(splitter), -2);
    EXPECT_TRUE(requestsBesideVolume().empty());
}

TEST_F(CaptureCardTest, ShortBlocksAnswerRequestFailedAndAreNeverOverrun)
{
    auto controller = open(card);
    // The HDCP flag sits at byte 9, beyond these four bytes. The getter must not read past the
    // end, and the setter must fail before it writes.
    card.firmware->setBlock(SimMakerFirmware::kSettings, {0, 1, 2, 3});
    card.firmware->setBlock(SimMakerFirmware::kState, {5, 0});
    card.firmware->setBlock(SimMakerFirmware::kVersion, std::vector<std::uint8_t>(20, 1));
    clearLog();
    bool hdcp = false;
    EXPECT_EQ(controller->getHDCPMode(hdcp), -13);
    EXPECT_EQ(controller->setHDCPMode(false), -13);
    WybDeviceStateInfo state;
    // The values set before the calls show that a failed read leaves the caller's structure and
    // string as they were.
    state.width = 1234;
    EXPECT_EQ(controller->getDeviceState(state), -13);
    EXPECT_EQ(state.width, 1234);
    std::string version = "unchanged";
    EXPECT_EQ(controller->getMainVersion(version), -13);
    EXPECT_EQ(version, "unchanged");
    EXPECT_TRUE(writes().empty());
}

TEST_F(CaptureCardTest, StateBlockIsDecodedWithTheModelFlags)
{
    std::vector<std::uint8_t> state(16, 0);
    state[0] = 16; // 1920x1080 at 60 progressive
    state[1] = 0x40;
    state[7] = 2;
    card.firmware->setBlock(SimMakerFirmware::kState, state);
    auto controller = open(card);
    WybDeviceStateInfo info;
    ASSERT_EQ(controller->getDeviceState(info), 0);
    EXPECT_TRUE(info.signalDetected);
    EXPECT_EQ(info.width, 1920);
    EXPECT_EQ(info.height, 1080);
    // The rate is given in hundredths of a hertz, so 60 Hz becomes 6000.
    EXPECT_EQ(info.frameRate, 6000);
    EXPECT_EQ(info.deviceState, 1);
    EXPECT_EQ(info.sampleRate, 3);
}

TEST_F(CaptureCardTest, VersionsAreReadOnceAndCached)
{
    auto controller = open(card);
    std::string main;
    std::string sub;
    std::string third;
    std::string ap;
    ASSERT_EQ(controller->getMainVersion(main), 0);
    EXPECT_EQ(main, "1.0.10.31");
    // GET_LEN and GET_CUR of the version block (the volume writer asks for its own length
    // when it starts, so only selector 12 is counted).
    auto versionRequests = [this] {
        // The first version call costs one length request and one read, hence 2. The sub, third
        // and AP versions come from the block kept by the controller, so the count must still be 2
        // after them.
        return requests(kUvcGetLen, 12).size() + requests(kUvcGetCur, 12).size();
    };
    EXPECT_EQ(versionRequests(), 2u);
    ASSERT_EQ(controller->getSubVersion(sub), 0);
    ASSERT_EQ(controller->getThirdVersion(third), 0);
    ASSERT_EQ(controller->getAPVersion(ap), 0);
    EXPECT_EQ(sub, "2.3.4.5");
    EXPECT_EQ(ap, "1.5.11.0");
    EXPECT_EQ(third, "7.8.9.10"); // the Hilorn's third version sits at bytes 26-29
    EXPECT_EQ(versionRequests(), 2u);
    std::string fourth;
    EXPECT_EQ(controller->getFourthVersion(fourth), -2);
}

TEST_F(CaptureCardTest, VolumeSettersAnswerAtOnceAndTheWriterSendsTheLastBlock)
{
    auto controller = open(card);
    ASSERT_EQ(controller->setMicVolume(3), 0);
    int mic = 0;
    ASSERT_EQ(controller->getMicVolume(mic), 0);
    EXPECT_EQ(mic, 3);
    // A level is kept as one byte: 300 - 256 leaves 44, and the -1 set further down becomes 255.
    // Neither setter reports an error.
    ASSERT_EQ(controller->setHDMIVolume(300), 0);
    int hdmi = 0;
    ASSERT_EQ(controller->getHDMIVolume(hdmi), 0);
    EXPECT_EQ(hdmi, 44);
    ASSERT_EQ(controller->setHeadphoneVolume(-1), 0);

    const bool sent = waitForWrite([&] { return writes(13); },
                                         [](const std::vector<std::uint8_t> &data) {
                                             // The writer may send blocks between the three
                                             // setters, so an early one can lack the later levels.
                                             // Only a block with HDMI in byte 1, microphone in
                                             // byte 3 and headphone in byte 5 all up to date ends
                                             // the wait.
                                             return data.size() == 8 && data[1] == 44
                                                 && data[3] == 3 && data[5] == 255;
                                         });
    EXPECT_TRUE(sent);

    int min = -1;
    int max = -1;
    int step = -1;
    ASSERT_EQ(controller->getMicVolumeRange(min, max, step), 0);
    EXPECT_EQ(max, 4);
    bool mute = false;
    EXPECT_EQ(controller->getLineInVolumeMute(mute), -2); // the Hilorn has no mute flag

    controller->closeDevice();
    // Cleared only after close, because close itself may still send a pending block. The pause
    // then gives a writer that had wrongly survived time to show itself.
    clearLog();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(writes(13).empty());
}

TEST_F(CaptureCardTest, CloseRightAfterAVolumeChangeStillWritesTheBlock)
{
    // With latency the writer is still asking for its block length when the change and the
    // close arrive, so it finds both the pending block and the stop request at once.
    card.device->setLatency(std::chrono::milliseconds(2000));
    auto controller = open(card);
    clearLog();
    ASSERT_EQ(controller->setMicVolume(3), 0);
    // Close returns only once the writer has ended, so the log can be read straight away without
    // waiting for a block.
    controller->closeDevice();

    const auto sent = writes(13);
    ASSERT_FALSE(sent.empty()) << "the pending block was dropped on close";
    ASSERT_EQ(sent.back().data.size(), 8u);
    EXPECT_EQ(sent.back().data[3], 3);
    int mic = 0;
    EXPECT_EQ(controller->getMicVolume(mic), -12) << "close ended the writer and the controller";
}

TEST_F(CaptureCardTest, BackendOnlyFeaturesWithoutBackendAnswerNotOpened)
{
    auto controller = open(card);
    int min = 0;
    int max = 0;
    int step = 0;
    // The Hilorn has no LED pattern flag: not supported comes first.
    EXPECT_EQ(controller->getLEDPatternSpeedRange(min, max, step), -2);
    WybList<WybHDMIVersion> versions;
    EXPECT_EQ(controller->getSupportedHDMIVersion(versions), -2);
    bool flag = false;
    EXPECT_EQ(controller->get4K144(flag), -2);
    // The answers come from the model's feature flags, before any request. Volume requests are
    // left out because the writer may ask for its block length at any time after open.
    EXPECT_TRUE(requestsBesideVolume().empty());
}
