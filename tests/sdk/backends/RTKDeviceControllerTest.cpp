// The scaler-chip backend through the public controller against the simulated chip: card
// selection, signal state, HDMI version and EDID editing, audio, LED, versions and settings.
#include "BackendFixture.h"

#include "device/backends/RTKDeviceController.h"
#include "publicctl/LogCapture.h"
#include "sim/SimHidEdidBridge.h"
#include "sim/SimHidLedCompanion.h"
#include "sim/SimScalerChip.h"
#include "sim/SimUsbDevice.h"

#include <chipio/chipio.h>
#include <wybplatform/DeviceIdentity.h>
#include <wybplatform/ScalerChipCommands.h>
#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybEDIDUtility.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>

using namespace backends_test;
using namespace wyb::platform::sim;
using namespace WYBSDK::Device::Controller;
namespace sc = wyb::platform::scaler;

namespace {

// The chip I/O library keeps its process-wide instance until asked to drop it; dropping it
// before static destruction keeps its teardown away from already destroyed statics.
class ChipLibraryEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { rtk_uninitialize_ex(true); }
};
// Registered during static initialization, so it is in place before any test runs. GoogleTest
// takes ownership of the environment and deletes it itself; the pointer exists only to make the
// call happen and must not be deleted here.
const auto *const kChipLibrary = ::testing::AddGlobalTestEnvironment(new ChipLibraryEnvironment);

// Pairs the device record that openPublic takes with the simulated chip behind it, so a test can
// act through the public controller and then check the result on the chip itself.
struct ScalerCard
{
    SimCard card;
    std::shared_ptr<SimScalerChip> chip;

    // Returns a snapshot by value. Commands sent later do not show in it and edits to it are lost,
    // so tests call it again after each operation and use change() to write.
    SimScalerFeatures features() const { return chip->state().features; }
    // Copies the whole chip state, lets the callback edit the features and puts the state back, so
    // values kept beside the features, such as the LED byte and the Dolby flag, survive. It can be
    // const because only the chip behind the pointer changes.
    template <class F>
    void change(F f) const
    {
        auto state = chip->state();
        f(state.features);
        chip->setState(state);
    }
};

class ScalerChipTest : public BackendFixture
{
protected:
    // Builds the USB device, attaches the chip, plugs the device into the bus and then fills in
    // the record a client would hold. A test with two cards passes a different port for the second
    // one.
    ScalerCard addScalerCard(std::uint16_t productId, int port = 1)
    {
        ScalerCard result;
        auto description = SimScalerChip::describe("RT" + std::to_string(productId), "Scaler card",
                                                   0x07CA, productId, {port});
        result.card.device = SimUsbDevice::create(description);
        result.chip = SimScalerChip::attach(*result.card.device);
        // An ASSERT macro returns void and would not compile in a function that returns a value,
        // so a failed add is only recorded here and the test goes on.
        EXPECT_EQ(m_bus->add(result.card.device), 0);
        wyb::platform::VideoFunctionIdentity function;
        function.locationId = result.card.device->locationId();
        function.vendorId = 0x07CA;
        function.productId = productId;
        const std::string uniqueId = wyb::platform::usbVideoUniqueId(function);
        result.card.record.type = WYBSDK::Device::WybDeviceType::VideoSource;
        result.card.record.transport = WYBSDK::Device::WybTransportType::USB;
        // The id is the Base64 form of vendor, product and a suffix, with both numbers in decimal:
        // 0x07CA is 1994 and kLamorn's 0x0535 is 1333, which gives "1994-1333-RT" before encoding.
        result.card.record.id.setString(
            WYBSDK::Utility::encodeBase64("1994-" + std::to_string(productId) + "-RT").c_str());
        // The path combines the unique id with the location id, so two cards of the same model on
        // different ports still get different paths.
        result.card.record.path.setString(
            wyb::platform::videoDevicePath(uniqueId, result.card.device->locationId()).c_str());
        return result;
    }

    static constexpr std::uint16_t kLamorn = 0x0535;   // HDMI 2.1, LED companion
    static constexpr std::uint16_t kLodaskG2 = 0x2113; // HDMI 2.0, LED byte by AT command
    // Offers eleven timings on table 2 where kLodaskG2 offers nine, and also takes its LED byte by
    // firmware command.
    static constexpr std::uint16_t kBelornG2 = 0x3112;
    static constexpr std::uint16_t kNevornG2 = 0x2553; // HDMI 2.1, companion, Dolby device
};

// Builds the raw timing answer the chip gives, with 16-bit fields stored low byte first and the
// bytes not set here left at zero. The frequency is in hundredths of a hertz: 5994 is 0x176A, so
// byte 14 holds 0x6A and byte 15 holds 0x17. A width of 1920 is 0x0780 and becomes 0x80, 0x07.
std::array<std::uint8_t, 40> timingRecord(int width, int lines, int frequency, bool interlaced)
{
    std::array<std::uint8_t, 40> record{};
    record[0] = interlaced ? 1 : 0;
    record[6] = static_cast<std::uint8_t>(lines & 0xFF);
    record[7] = static_cast<std::uint8_t>(lines >> 8);
    record[8] = static_cast<std::uint8_t>(width & 0xFF);
    record[9] = static_cast<std::uint8_t>(width >> 8);
    record[14] = static_cast<std::uint8_t>(frequency & 0xFF);
    record[15] = static_cast<std::uint8_t>(frequency >> 8);
    return record;
}

TEST_F(ScalerChipTest, SignalStateDecodesTheReceiversTiming)
{
    auto lamorn = addScalerCard(kLamorn);
    auto controller = openPublic(lamorn.card);
    struct Case
    {
        int lines;
        int frequency;
        bool interlaced;
        int height;
        int frameRate;
    };
    // Interlaced input reports the lines of one field, so 540 must come back as 1080. Measured
    // rates are moved to the nominal rate close by: 2999 becomes 3000 but 2998 becomes 2997, and
    // 2350 becomes 2398. Rates that are already nominal, such as 5994 and 6000, stay as they are.
    const Case cases[] = {
        {540, 5994, true, 1080, 5994},  {1080, 2999, false, 1080, 3000}, {1080, 2998, false, 1080, 2997},
        {1080, 5998, false, 1080, 6000}, {1080, 2350, false, 1080, 2398}, {1080, 14399, false, 1080, 14400},
        {1080, 6000, false, 1080, 6000},
    };
    for (const Case &c : cases) {
        lamorn.change([&](SimScalerFeatures &f) {
            // The timing record counts only while the chip calls the video stable, so both values
            // are set together for each case.
            f.setNumber(sc::kGetVideoStable, 1);
            const auto record = timingRecord(1920, c.lines, c.frequency, c.interlaced);
            f.setValue(sc::kGetRawTimingInfo, std::vector<std::uint8_t>(record.begin(), record.end()));
        });
        WybDeviceStateInfo info;
        ASSERT_EQ(controller->getDeviceState(info), 0) << c.frequency;
        EXPECT_TRUE(info.signalDetected);
        EXPECT_EQ(info.width, 1920);
        EXPECT_EQ(info.height, c.height) << c.frequency;
        EXPECT_EQ(info.progressive, !c.interlaced);
        EXPECT_EQ(info.frameRate, c.frameRate) << c.frequency;
        EXPECT_EQ(info.deviceState, 0);
    }

    // The timing record of the last case is still on the chip, so the zeros expected below have to
    // come from the stable flag and not from an empty record.
    lamorn.change([](SimScalerFeatures &f) { f.setNumber(sc::kGetVideoStable, 0); });
    WybDeviceStateInfo info;
    // A width that is neither zero nor a real result shows that the call clears the field instead
    // of leaving it alone.
    info.width = 77;
    ASSERT_EQ(controller->getDeviceState(info), 0);
    EXPECT_FALSE(info.signalDetected);
    EXPECT_EQ(info.width, 0);
    EXPECT_EQ(info.frameRate, 0);
    EXPECT_TRUE(info.progressive);
    EXPECT_EQ(info.hdcpContent, 1);
}

// Each case puts the chip in a known state, sets a version through the controller and checks which
// default table was chosen, that the chip rebooted once and that the version reads back.
TEST_F(ScalerChipTest, HdmiVersionPicksTheDefaultTableByDolbyFlag)
{
    auto lamorn = addScalerCard(kLamorn);
    auto lodask = addScalerCard(kLodaskG2, 2);
    auto hdmi21 = openPublic(lamorn.card);
    auto hdmi20 = openPublic(lodask.card);
    struct Case
    {
        const ScalerCard *card;
        WybWYBDeviceController *controller;
        std::uint8_t dolbyOff;
        WybHDMIVersion version;
        int index; // -1: refused with -10
    };
    // On the HDMI 2.1 card a set dolbyOff flag moves the table up by four: 2.1 at 144 goes from 0
    // to 4, and 2.0 lands on 6. HDMI 1.4 uses table 3 with either flag. The HDMI 2.0 card uses
    // tables 2 and 1, with no such shift when the flag is set, and refuses a 2.1 version.
    const Case cases[] = {
        {&lamorn, hdmi21.get(), 0, WybHDMIVersion21At144, 0}, {&lamorn, hdmi21.get(), 1, WybHDMIVersion21At144, 4},
        {&lamorn, hdmi21.get(), 0, WybHDMIVersion14, 3},      {&lamorn, hdmi21.get(), 1, WybHDMIVersion14, 3},
        {&lamorn, hdmi21.get(), 1, WybHDMIVersion20, 6},      {&lodask, hdmi20.get(), 1, WybHDMIVersion20, 2},
        {&lodask, hdmi20.get(), 0, WybHDMIVersion14, 1},      {&lodask, hdmi20.get(), 1, WybHDMIVersion21At120, -1},
    };
    for (const Case &c : cases) {
        // The state is edited directly because dolbyOff lies outside the features that change()
        // hands to its callback.
        auto state = c.card->chip->state();
        state.ledByte = state.ledByte; // keep
        state.dolbyOff = c.dolbyOff;
        // No case expects table 5, so a successful call must visibly replace it and a refused one
        // must visibly leave it.
        state.features.setNumber(sc::kGetDefaultEdidTable, 5);
        // The cases share two cards and the counter keeps growing, so the check compares against
        // the count just before the call.
        const int reboots = state.features.reboots;
        c.card->chip->setState(state);
        const int rc = c.controller->setHDMIVersion(c.version);
        const auto after = c.card->features();
        if (c.index < 0) {
            EXPECT_EQ(rc, -10);
            EXPECT_EQ(after.number(sc::kGetDefaultEdidTable), 5);
            continue;
        }
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(after.number(sc::kGetDefaultEdidTable), c.index) << int(c.version) << " " << int(c.dolbyOff);
        EXPECT_EQ(after.reboots, reboots + 1);
        WybHDMIVersion read = WybHDMIVersion14;
        ASSERT_EQ(c.controller->getHDMIVersion(read), 0);
        // Reading back maps the table to a version again, so tables 0 and 4 must both be reported
        // as 2.1 at 144.
        EXPECT_EQ(read, c.version);
    }

    WybList<WybHDMIVersion> versions;
    versions.pushBack(WybHDMIVersion14);
    ASSERT_EQ(hdmi21->getSupportedHDMIVersion(versions), 0);
    EXPECT_EQ(versions.size(), 5u);
}

// Writes every timing the card offers, plus a few more, and expects each to read back equal.
// Because 2560x1080 is written at both 59 and 60 Hz, the two need descriptors that the reader can
// tell apart.
TEST_F(ScalerChipTest, EveryOfferedTimingRoundTripsThroughItsOwnDescriptor)
{
    auto lamorn = addScalerCard(kLamorn);
    auto controller = openPublic(lamorn.card);
    // An image in forced-timing form: one timing in the base block, one in the extension.
    const std::array<std::uint8_t, 18> first = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E};
    auto image = SimHidEdidBridge::sampleEdid({first});
    // Byte 2 of a CTA-861 extension, here byte 130 of the image, gives the offset of its first
    // detailed timing from the start of that block. Adding 128 turns it into an offset in the
    // whole image: a value of 4 would mean byte 132.
    const int cta = 128 + image[130];
    std::memcpy(&image[cta], first.data(), 18);
    // The copy above changed bytes of the extension, so the checksums must be computed again, or
    // the image would no longer be a valid EDID. Each 128-byte block has to sum to zero modulo
    // 256.
    WYBSDK::Utility::EDIDBlockChecksum(image.data(), 256);

    for (const int index : {2}) { // HDMI 2.0; the additions below cover the other rows
        lamorn.change([&](SimScalerFeatures &f) {
            f.setNumber(sc::kGetDefaultEdidTable, index);
            f.edidTables[std::size_t(index)].assign(image.begin(), image.end());
            // The image has two blocks, 256 bytes; the rest of the 384-byte table is filled with
            // zeros.
            f.edidTables[std::size_t(index)].resize(384, 0);
        });
        WybList<WybEDIDDetailedTiming> offered;
        WybList<WybEDIDDetailedTiming> extra;
        ASSERT_EQ(controller->getSupportedEDIDDetailedTimings(offered, extra), 0);
        // Stops here if the card offers nothing, since the loop would otherwise pass on the
        // hand-added timings alone.
        ASSERT_GT(offered.size(), 0u);
        auto all = toVector(offered);
        all.push_back(timing(2560, 1440, 59)); // offered by no list, still writable
        all.push_back(timing(2560, 1080, 59));
        all.push_back(timing(2560, 1080, 60));
        all.push_back(timing(1920, 1080, 60));
        for (auto wanted : all) {
            ASSERT_EQ(controller->setEDIDDetailedTimingForce(wanted), 0) << describe(wanted);
            WybEDIDDetailedTiming read;
            ASSERT_EQ(controller->getEDIDDetailedTimingForce(read), 0);
            EXPECT_EQ(read, wanted) << describe(wanted);
        }
    }
    // 1920x1080 exists at 60 Hz but has no descriptor at 75 Hz, so the call has to refuse it
    // rather than pick a neighbouring rate.
    WybEDIDDetailedTiming unknown = timing(1920, 1080, 75);
    EXPECT_EQ(controller->setEDIDDetailedTimingForce(unknown), -10);
}

// Checks two limits on a timing list: the offer depends on the product even when both cards use
// the same table, and the number of timings written must fit the slots the current image has.
TEST_F(ScalerChipTest, TimingListsMustMatchTheImageAndTheProductsOffer)
{
    auto lodask = addScalerCard(kLodaskG2);
    auto belorn = addScalerCard(kBelornG2, 2);
    for (auto *c : {&lodask, &belorn})
        c->change([](SimScalerFeatures &f) { f.setNumber(sc::kGetDefaultEdidTable, 2); });
    auto lodaskController = openPublic(lodask.card);
    WybList<WybEDIDDetailedTiming> offered;
    WybList<WybEDIDDetailedTiming> extra;
    ASSERT_EQ(lodaskController->getSupportedEDIDDetailedTimings(offered, extra), 0);
    EXPECT_EQ(offered.size(), 9u);
    lodaskController.reset();
    auto belornController = openPublic(belorn.card);
    WybList<WybEDIDDetailedTiming> offered2;
    ASSERT_EQ(belornController->getSupportedEDIDDetailedTimings(offered2, extra), 0);
    EXPECT_EQ(offered2.size(), 11u);

    // The default image holds four timings: three are refused, four patch the slots.
    const auto before = belorn.features().edidTables[2];
    auto three = toList({timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240)});
    EXPECT_EQ(belornController->setEDIDDetailedTimings(three, -1, -1, {}), -10);
    EXPECT_EQ(belorn.features().edidTables[2], before);
    auto four = toList({timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240),
                        timing(2560, 1440, 120)});
    // Only the width is given. It reads back as 70, while the height passed as -1 reads back as
    // 34, so -1 is not stored as a size.
    ASSERT_EQ(belornController->setEDIDDetailedTimings(four, 70, -1, {}), 0);
    WybList<WybEDIDDetailedTiming> read;
    int width = 0;
    int height = 0;
    bool vrr = true;
    WybList<WybEDIDDetailedTiming> preferred;
    ASSERT_EQ(belornController->getEDIDDetailedTimings(read, width, height, vrr, preferred), 0);
    EXPECT_EQ(toVector(read), toVector(four));
    EXPECT_EQ(width, 70);
    EXPECT_EQ(height, 34);
    const auto after = belorn.features().edidTables[2];
    // Patching the timings and the width changes bytes in the image, so its block checksums must
    // have been brought up to date as well.
    EXPECT_EQ(WYBSDK::Utility::validEDID(after.data(), 256), 0);
}

// Writes one preferred timing into a DisplayID extension and checks both checksums that cover it:
// the one closing the section and the one closing the 128-byte block.
TEST_F(ScalerChipTest, PatchedDisplayIdTimingsKeepTheWholeSectionSummed)
{
    // A monitor-style DisplayID section: type-I timings, then two more data blocks, so the
    // section checksum sits well before byte 382.
    const char *root = std::getenv("TAVRIN_FIXTURES");
    std::ifstream in(
        std::string(root ? root : "tests/fixtures") + "/edid/displayid-two-blocks-384.bin",
        std::ios::binary);
    const std::vector<std::uint8_t> image { std::istreambuf_iterator<char>(in),
        std::istreambuf_iterator<char>() };
    // A file that cannot be opened gives an empty vector, and the test ends here instead of
    // reading past the end of the table later.
    ASSERT_EQ(image.size(), 384u);
    auto lamorn = addScalerCard(kLamorn);
    lamorn.change([&](SimScalerFeatures &f) {
        f.setNumber(sc::kGetDefaultEdidTable, 0); // version 3: 384-byte images
        f.edidTables[0] = image;
    });
    auto controller = openPublic(lamorn.card);

    // No slot holds the wanted timing: its row replaces slot 0 and takes the preferred flag.
    const WybEDIDDetailedTiming wanted = timing(2560, 1440, 144);
    WybList<WybEDIDDetailedTiming> none;
    // The detailed list is empty and both sizes are -1, so the preferred timing is the one change
    // asked for.
    ASSERT_EQ(controller->setEDIDDetailedTimings(none, -1, -1, toList({ wanted })), 0);
    const auto written = lamorn.features().edidTables[0];
    ASSERT_EQ(written.size(), 384u);
    // The section starts at byte 257 with a four-byte header whose second byte, 258, is the
    // payload length. The payload therefore starts at 261 and the checksum follows it. A length of
    // 121 would put the checksum at 382; a shorter section has it earlier.
    const int checksumAt = 261 + written[258];
    // The sum runs from the section's first byte through its checksum and must be zero modulo 256.
    // The starting value is an int, so the bytes add up without wrapping before the mask is
    // applied.
    EXPECT_EQ(
        std::accumulate(written.begin() + 257, written.begin() + checksumAt + 1, 0) & 0xFF, 0);
    // Shows that the writer follows the section length: a checksum placed at the fixed end
    // position would leave a value in this byte.
    EXPECT_EQ(written[382], 0);
    EXPECT_EQ(WYBSDK::Utility::validEDID(written.data(), 384), 0);

    WybList<WybEDIDDetailedTiming> read;
    WybList<WybEDIDDetailedTiming> preferred;
    int width = 0;
    int height = 0;
    bool vrr = false;
    ASSERT_EQ(controller->getEDIDDetailedTimings(read, width, height, vrr, preferred), 0);
    EXPECT_EQ(toVector(preferred), std::vector<WybEDIDDetailedTiming> { wanted });
}

// The accepted image length is the one getEDIDSize reports for the current version. A shorter
// length or a null pointer gives -10, before any real import takes place.
TEST_F(ScalerChipTest, ImportAndExportFollowTheVersionsImageSize)
{
    auto lamorn = addScalerCard(kLamorn);
    lamorn.change([](SimScalerFeatures &f) { f.setNumber(sc::kGetDefaultEdidTable, 0); }); // version 3
    auto controller = openPublic(lamorn.card);
    unsigned long size = 0;
    ASSERT_EQ(controller->getEDIDSize(size), 0);
    EXPECT_EQ(size, 384u);
    std::vector<unsigned char> image(384);
    // The pattern wraps at 256, so index 37 gives 259 and is stored as 3. It is not a valid EDID,
    // which means equal bytes on the chip and in the export prove that the image passes through
    // without checks or repairs.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>(i * 7);
    EXPECT_EQ(controller->importEDID(image.data(), 256), -10);
    EXPECT_EQ(controller->importEDID(nullptr, 384), -10);
    ASSERT_EQ(controller->importEDID(image.data(), 384), 0);
    EXPECT_EQ(lamorn.features().edidTables[0], std::vector<std::uint8_t>(image.begin(), image.end()));
    std::vector<unsigned char> exported(384);
    ASSERT_EQ(controller->exportEDID(exported.data(), 384), 0);
    EXPECT_EQ(exported, image);

    // A chip that does not take the image is a failure, not success.
    lamorn.change([](SimScalerFeatures &f) { f.refused.insert(sc::kSetEdidTable); });
    EXPECT_EQ(controller->importEDID(image.data(), 384), -13);
}

// Covers two behaviours of the audio settings: gains are answered from a cache after the first
// read or write, while a mute clears one source's bit in the mixer and leaves the bits of other
// sources alone.
TEST_F(ScalerChipTest, GainsAreCachedAndMutesMoveMixerBits)
{
    auto lamorn = addScalerCard(kLamorn);
    lamorn.change([](SimScalerFeatures &f) { f.setNumber(sc::kGetHdmiGain, -12); });
    auto controller = openPublic(lamorn.card);
    int volume = 0;
    ASSERT_EQ(controller->getHDMIVolume(volume), 0);
    EXPECT_EQ(volume, -12);
    // The second read must leave the chip's command count unchanged, which is how the test sees
    // that the value came from the cache.
    const auto commands = lamorn.features().commands.size();
    ASSERT_EQ(controller->getHDMIVolume(volume), 0);
    EXPECT_EQ(lamorn.features().commands.size(), commands);

    // The chip keeps 16 bits, so 70000 arrives there as 70000 - 65536 = 4464. The controller still
    // returns 70000 because it remembers the value the caller gave.
    ASSERT_EQ(controller->setLineInVolume(70000), 0);
    EXPECT_EQ(lamorn.features().number(sc::kGetAuxInGain), static_cast<std::int16_t>(70000 & 0xFFFF));
    ASSERT_EQ(controller->getLineInVolume(volume), 0);
    EXPECT_EQ(volume, 70000);

    // Line-in stays on the headphone output and leaves the USB stream.
    ASSERT_EQ(controller->setLineInVolumeMute(false, true), 0);
    // All three low bits start set. Removing line-in, bit 2, from the stream leaves 5 there, while
    // the headphone mixer keeps 7. The getter then reports not muted, so it follows the first
    // argument.
    EXPECT_EQ(lamorn.features().number(sc::kGetMixerSource, sc::kMixerUacOut2), 7 & ~2);
    EXPECT_EQ(lamorn.features().number(sc::kGetMixerSource, sc::kMixerDacHeadphone), 7);
    bool mute = true;
    ASSERT_EQ(controller->getLineInVolumeMute(mute), 0);
    EXPECT_FALSE(mute);
    // One call removes HDMI, bit 4, from both mixers. The stream goes from 5 to 1, so the earlier
    // line-in mute is kept, and the headphones go from 7 to 3.
    ASSERT_EQ(controller->setHDMIVolumeMute(true), 0);
    EXPECT_EQ(lamorn.features().number(sc::kGetMixerSource, sc::kMixerUacOut2), 7 & ~2 & ~4);
    EXPECT_EQ(lamorn.features().number(sc::kGetMixerSource, sc::kMixerDacHeadphone), 7 & ~4);
    ASSERT_EQ(controller->getHDMIVolumeMute(mute), 0);
    EXPECT_TRUE(mute);
}

// The LED companion is a separate HID function on the same USB device. The test checks what
// reaches it, then takes it away to see which calls still work with the chip alone.
TEST_F(ScalerChipTest, LightingEffectsGoToTheCompanion)
{
    auto lamorn = addScalerCard(kNevornG2);
    auto companion = SimHidFunction::find<SimHidLedCompanion>(*lamorn.card.device);
    ASSERT_TRUE(companion);
    auto controller = openPublic(lamorn.card);
    WybLEDPattern pattern = static_cast<WybLEDPattern>(0);
    ASSERT_EQ(controller->getLEDPattern(pattern), 0);
    // Before a pattern has been set there is none to report, and the call succeeds with -1 instead
    // of failing.
    EXPECT_EQ(pattern, -1);
    // Setting only the speed still sends a complete effect, so the fields the caller has not
    // chosen go out with defaults: code 0, brightness 0 and direction 1.
    ASSERT_EQ(controller->setLEDPatternSpeed(1), 0);
    auto effect = companion->effect();
    EXPECT_EQ(effect.code, 0);
    EXPECT_EQ(effect.speedByte, 1);
    EXPECT_EQ(effect.brightnessByte, 0);
    EXPECT_EQ(effect.directionByte, 1);
    // An unsupported pattern number is turned down before anything is sent, so the companion's
    // effect counter stays at 1.
    EXPECT_EQ(controller->setLEDPattern(static_cast<WybLEDPattern>(12)), -2);
    EXPECT_EQ(companion->effect().effects, 1);
    ASSERT_EQ(controller->setLEDPattern(static_cast<WybLEDPattern>(29)), 0);
    EXPECT_EQ(companion->effect().code, 16);
    ASSERT_EQ(controller->setLEDPatternBrightness(9), 0);
    EXPECT_EQ(companion->effect().brightnessByte, 0xFF);
    int r = 10, g = 20, b = 30;
    ASSERT_EQ(controller->setLEDPatternColor(r, g, b), 0);
    EXPECT_EQ(companion->effect().color, (std::array<std::uint8_t, 3>{10, 20, 30}));

    WYBSDK::WybString third;
    ASSERT_EQ(controller->getThirdVersion(third), 0);
    EXPECT_STREQ(third.getString(), "1.4");

    // Without its companion the card still answers what the chip keeps.
    lamorn.change([](SimScalerFeatures &f) { f.mcuRegisters[27] = 1; });
    companion->setPresent(false);
    // The controller is closed and opened again, so the new one starts out with the companion
    // already gone.
    controller.reset();
    auto reopened = openPublic(lamorn.card);
    // Effects need the companion and fail with -45, but the control type below is still answered,
    // from the chip's MCU register 27.
    EXPECT_EQ(reopened->setLEDPatternSpeed(1), -45);
    WybLEDControlType type = WybLEDControlTypeUnknown;
    ASSERT_EQ(reopened->getLEDControlType(type), 0);
    EXPECT_EQ(type, WybLEDControlTypeOn);
    EXPECT_EQ(reopened->setLEDControlType(static_cast<WybLEDControlType>(3)), -10);
}

// Fails one HID transfer at a time and checks that the log names the inner operation rather than
// the public method. A failed setLEDPatternSpeed, for example, is logged under setLED.
TEST_F(ScalerChipTest, CompanionFailuresAreLoggedByTheCompanionOperation)
{
    auto card = addScalerCard(kNevornG2);
    auto companion = SimHidFunction::find<SimHidLedCompanion>(*card.card.device);
    ASSERT_TRUE(companion);
    auto controller = openPublic(card.card);
    struct Case
    {
        SimHidTransfer failing;
        std::function<int()> run;
        const char *function;
        const char *text;
    };
    const Case cases[] = {
        {SimHidTransfer::SetFeature, [&] { return controller->setLEDPatternSpeed(1); }, "setLED",
         "Failed to send feature"},
        {SimHidTransfer::Output,
         [&] {
             int r = 1, g = 2, b = 3;
             return controller->setLEDPatternColor(r, g, b);
         },
         "setLEDColor", "Failed to send report"},
        {SimHidTransfer::GetInput,
         [&] {
             WYBSDK::WybString third;
             return controller->getThirdVersion(third);
         },
         "getThirdVersion", "Failed to get report"},
    };
    for (const Case &c : cases) {
        // A new capture for each case keeps the lines of earlier failures out of the count.
        publicctl_test::LogCapture log(WYBSDK::Log::WybLogLevel::WARNING);
        companion->failNext(c.failing);
        EXPECT_EQ(c.run(), -13) << c.function;
        const auto lines = log.lines("RTKDeviceController");
        // Exactly one line is allowed, so the outer layers must not log the same failure again.
        // The assert also protects the access to lines[0] below.
        ASSERT_EQ(lines.size(), 1u) << c.function;
        EXPECT_EQ(lines[0].function, c.function);
        EXPECT_EQ(lines[0].text, c.text);
    }
}

TEST_F(ScalerChipTest, VersionsAndSettings)
{
    auto lamorn = addScalerCard(kLamorn);
    auto controller = openPublic(lamorn.card);
    WYBSDK::WybString text;
    ASSERT_EQ(controller->getSubVersion(text), 0);
    EXPECT_STREQ(text.getString(), "1.2.0.15");
    ASSERT_EQ(controller->getMainVersion(text), 0);
    EXPECT_STREQ(text.getString(), "Sim Scaler 1.2.3");

    WybU16String five;
    five.setString(u"ABCDE");
    // Five characters are too many for the suffix; the call refuses the name instead of cutting it
    // short.
    EXPECT_EQ(controller->setSuffixName(five), -10);
    const auto before = lamorn.features().value(sc::kGetCustomerProprietary);
    lamorn.change([](SimScalerFeatures &f) {
        // Filling the record with 0xEE makes each byte the suffix write touches stand out from
        // those it must leave alone.
        std::vector<std::uint8_t> record(32, 0xEE);
        f.setValue(sc::kGetCustomerProprietary, record);
    });
    WybU16String two;
    two.setString(u"Hi");
    ASSERT_EQ(controller->setSuffixName(two), 0);
    // The same name is written twice on purpose: the last byte of the record goes up by one with
    // each write, from 0xEE to 0xF0.
    ASSERT_EQ(controller->setSuffixName(two), 0);
    const auto record = lamorn.features().value(sc::kGetCustomerProprietary);
    // Byte 16 holds the length in bytes, two UTF-16 units making 4. The text follows low byte
    // first, so H is at 17, i is at 19 and byte 21 is the first one after the name.
    EXPECT_EQ(record[16], 4);
    EXPECT_EQ(record[17], 'H');
    EXPECT_EQ(record[19], 'i');
    EXPECT_EQ(record[21], 0xEE);
    EXPECT_EQ(record[31], static_cast<std::uint8_t>(0xEE + 2));
    WybU16String read;
    ASSERT_EQ(controller->getSuffixName(read), 0);
    EXPECT_EQ(read, two);

    ASSERT_EQ(controller->setForceSpeed(static_cast<WybUSBForceSpeed>(4)), 0);
    EXPECT_EQ(lamorn.features().number(sc::kGetForceSpeed), 0);
    // 7 stands for no known speed. The call still returns 0 but leaves the caller's variable
    // alone, which is why it starts at 2 and must still be 2.
    lamorn.change([](SimScalerFeatures &f) { f.setNumber(sc::kGetForceSpeed, 7); });
    auto speed = static_cast<WybUSBForceSpeed>(2);
    ASSERT_EQ(controller->getForceSpeed(speed), 0);
    EXPECT_EQ(speed, static_cast<WybUSBForceSpeed>(2));
}

// Switching the Dolby device has to swap the table as well, because each version has one table per
// flag: off moves from 0 to 4 and on moves back. Each switch reboots the chip, which makes two in
// total.
TEST_F(ScalerChipTest, DolbyDeviceReappliesTheVersionsTable)
{
    auto lamorn = addScalerCard(kNevornG2);
    lamorn.change([](SimScalerFeatures &f) { f.setNumber(sc::kGetDefaultEdidTable, 0); });
    auto controller = openPublic(lamorn.card);
    ASSERT_EQ(controller->setDolbyDevice(false), 0);
    EXPECT_EQ(lamorn.chip->state().dolbyOff, 1);
    EXPECT_EQ(lamorn.features().number(sc::kGetDefaultEdidTable), 4);
    bool on = true;
    ASSERT_EQ(controller->getDolbyDevice(on), 0);
    EXPECT_FALSE(on);
    ASSERT_EQ(controller->setDolbyDevice(true), 0);
    EXPECT_EQ(lamorn.features().number(sc::kGetDefaultEdidTable), 0);
    EXPECT_EQ(lamorn.features().reboots, 2);
}

// The chip library is shared by the whole process, so each call has to select its own card first.
// Alternating over two rounds makes the selection change on every call.
TEST_F(ScalerChipTest, TwoCardsAlternateAndEachGetsItsOwnCommands)
{
    auto lamorn = addScalerCard(kLamorn);
    auto belorn = addScalerCard(kBelornG2, 2);
    // Only the first card has HDCP on, so a command sent to the wrong chip would show up as a
    // wrong answer.
    lamorn.change([](SimScalerFeatures &f) { f.setNumber(sc::kGetHdcp, 1); });
    auto first = openPublic(lamorn.card);
    auto second = openPublic(belorn.card);
    for (int round = 0; round < 2; ++round) {
        bool on = false;
        ASSERT_EQ(first->getHDCPMode(on), 0);
        EXPECT_TRUE(on);
        ASSERT_EQ(second->getHDCPMode(on), 0);
        EXPECT_FALSE(on);
    }
    for (const ScalerCard *c : {&lamorn, &belorn}) {
        const auto commands = c->features().commands;
        // Two reads per controller must mean two commands on its own chip: more would mean stray
        // commands from the other card, fewer a cached or misdirected read.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), sc::kGetHdcp), 2);
    }

    // The LED byte of this model travels by the firmware's own commands.
    WybLED led = static_cast<WybLED>(2);
    ASSERT_EQ(second->setLED(led), 0);
    EXPECT_EQ(belorn.chip->state().ledByte, 2);
}

// sendAT2Command names no card and works on whatever the chip library has open, so the test first
// makes a controller call and then uses the function directly. Command 5 reads the LED byte and
// command 4 writes it.
TEST_F(ScalerChipTest, SendAT2CommandCarriesTheCallersCommandAndReportsTheRoad)
{
    auto lodask = addScalerCard(kLodaskG2);
    auto controller = openPublic(lodask.card);
    WybLED led {};
    ASSERT_EQ(controller->getLED(led), 0); // brings the chip library to this card
    // The byte is changed behind the controller's back, so the 7 in the reply can only come from a
    // fresh read of the chip.
    auto state = lodask.chip->state();
    state.ledByte = 7;
    lodask.chip->setState(state);

    // The reply lands in the caller's buffer; the payload reaches the chip.
    unsigned char reply[512] = {};
    EXPECT_EQ(sendAT2Command(5, nullptr, reply, 0, 2), 0);
    EXPECT_EQ(reply[0], 7);
    unsigned char led3[] = { 3 };
    EXPECT_EQ(sendAT2Command(4, led3, reply, 1, 2), 0);
    EXPECT_EQ(lodask.chip->state().ledByte, 3);

    // A refused command is reported as 10, not as the library's negative result.
    lodask.chip->setFault(SimScalerFault::ChipError, 1);
    EXPECT_EQ(sendAT2Command(5, nullptr, reply, 0, 2), 10);

    // With the port closed and the card gone, the port's own failure comes back unchanged.
    controller.reset();
    ASSERT_EQ(rtk_closePort(), 0);
    ASSERT_TRUE(m_bus->remove(lodask.card.device));
    // Opening the port directly gives the code to expect. It must be neither 0 nor 10, or the last
    // check could not tell a port failure from success or from a refused command.
    const int portFailure = rtk_openPort();
    ASSERT_NE(portFailure, 0);
    ASSERT_NE(portFailure, 10);
    EXPECT_EQ(sendAT2Command(5, nullptr, reply, 0, 2), portFailure);
}

// Builds the backend straight from an empty device record, without the public controller or a bus.
// With no card to select, each listed call must return -11 instead of reporting success with an
// untouched value.
TEST(ScalerChipDirect, ABackendThatCannotSelectItsCardSaysSo)
{
    WYBSDK::Device::WYBDeviceInfo info;
    RTKDeviceController backend(info);
    bool on = false;
    WybHDMIVersion version = WybHDMIVersion14;
    WybEDIDSplitterMode mode = WybEDIDSplitterModeMerge;
    WybLinkMode link = static_cast<WybLinkMode>(0);
    struct Case
    {
        const char *name;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"getHDCPMode", [&] { return backend.getHDCPMode(on); }},
        {"setHDCPMode", [&] { return backend.setHDCPMode(true); }},
        {"getHDMIVersion", [&] { return backend.getHDMIVersion(version); }},
        {"getEDIDSplitterMode", [&] { return backend.getEDIDSplitterMode(mode); }},
        {"getLinkMode", [&] { return backend.getLinkMode(link); }},
        {"getDebugState", [&] { return backend.getDebugState(on); }},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.run(), -11) << c.name;
}

} // namespace

TEST_F(ScalerChipTest, LamornLedNamesOnlyTheModesTheCardHas)
{
    auto lamorn = addScalerCard(kLamorn);
    auto controller = openPublic(lamorn.card);
    // The named modes are not one unbroken range: 5 and 12 are accepted while 6 and 13 are not,
    // and 18 is accepted again.
    const struct
    {
        std::uint8_t byte;
        WybLamornLED expected;
    } cases[] = {
        { 1, static_cast<WybLamornLED>(1) },
        { 5, static_cast<WybLamornLED>(5) },
        { 12, static_cast<WybLamornLED>(12) },
        { 18, static_cast<WybLamornLED>(18) },
        { 0, WybLamornLEDUnknown },
        { 6, WybLamornLEDUnknown },
        { 13, WybLamornLEDUnknown },
        { 255, WybLamornLEDUnknown },
    };
    for (const auto &c : cases) {
        // This model keeps its LED byte in the external MCU's register 26.
        lamorn.change([&](SimScalerFeatures &f) { f.mcuRegisters[26] = c.byte; });
        // Starting from a valid mode means the unknown cases pass only if the call really writes
        // WybLamornLEDUnknown.
        WybLamornLED led = static_cast<WybLamornLED>(3);
        ASSERT_EQ(controller->getLamornLED(led), 0) << int(c.byte);
        EXPECT_EQ(led, c.expected) << int(c.byte);
    }

    // Another scaler-chip model has no such LED, whatever its chip answers.
    auto belorn = addScalerCard(kBelornG2, 2);
    WybLamornLED led = static_cast<WybLamornLED>(3);
    // The temporary controller lives until the end of this statement, long enough for the call.
    // The refusal must leave the caller's value at 3.
    EXPECT_EQ(openPublic(belorn.card)->getLamornLED(led), -2);
    EXPECT_EQ(led, static_cast<WybLamornLED>(3));
}
