// Device facts read from a small sysfs tree: identity form, attachment, malformed attributes.
#include "linux/LinuxDeviceFacts.h"

#include "FixtureRoot.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace wyb::platform;

namespace {

// Each test builds its own facts object over the "sys" tree. Unless TAVRIN_FIXTURES is set, that
// tree is looked up relative to the working directory, so the tests must then start where
// tests/fixtures resolves.
LinuxDeviceFacts fixtureFacts()
{
    return LinuxDeviceFacts(discoveryFixture("sys"));
}

struct VideoCase
{
    // The bare node name; the loop puts "/dev/" in front of it.
    const char *node;
    DeviceAttachment attachment;
    bool builtIn;
    const char *uniqueId;
    // For USB this equals the top 32 bits of the number that opens uniqueId: 0x0120000007ca1513
    // splits into location 01200000, vendor 07ca and product 1513. For PCI address 0000:03:00.0 it
    // is 0x300, with bus 3 in the second byte, and for video9 it is the node number 9.
    std::uint32_t location;
};

} // namespace

TEST(LinuxDeviceFacts, NamesVideoNodesInTheFixedIdentityForm)
{
    const VideoCase cases[] = {
        {"video0", DeviceAttachment::Usb, false, "0x0120000007ca1513#vid_07ca&pid_1513", 0x01200000},
        // Behind a hub port, wired in: built-in; its second capture interface gets ":3".
        {"video2", DeviceAttachment::Usb, true, "0x0134000007ca513d#vid_07ca&pid_513d", 0x01340000},
        {"video4", DeviceAttachment::Usb, true, "0x0134000007ca513d#vid_07ca&pid_513d:3", 0x01340000},
        {"video5", DeviceAttachment::Pci, false, "pci#ven_1461&dev_0054&subsys_57001461#0000:03:00.0",
         0x00000300},
        {"video6", DeviceAttachment::Pci, false,
         "pci#ven_1461&dev_0054&subsys_57001461#0000:03:00.0:1", 0x00000300},
        {"video9", DeviceAttachment::Virtual, false, "virtual#video9", 9},
    };
    const auto facts = fixtureFacts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node);
        VideoFacts got;
        ASSERT_EQ(facts.videoFacts({{"device.path", std::string("/dev/") + c.node}}, got), 0);
        EXPECT_EQ(got.attachment, c.attachment);
        EXPECT_EQ(got.builtIn, c.builtIn);
        EXPECT_EQ(got.locationId, c.location);
        EXPECT_EQ(got.node, std::string("/dev/") + c.node);
        EXPECT_EQ(got.uniqueId, c.uniqueId);
        // Checked apart from the exact match above, so an expected id edited to contain a dash or
        // an empty "&&" field still fails here.
        EXPECT_EQ(got.uniqueId.find('-'), std::string::npos);
        EXPECT_EQ(got.uniqueId.find("&&"), std::string::npos);
    }
}

TEST(LinuxDeviceFacts, UsbVideoFactsCarryIdsAndThePciSubsystem)
{
    const auto facts = fixtureFacts();
    VideoFacts usb;
    // Takes the bare node name, where videoFacts takes a "device.path" property; both must give
    // video0 the same unique id.
    ASSERT_EQ(facts.videoNodeFacts("video0", usb), 0);
    EXPECT_TRUE(usb.hasIds);
    EXPECT_EQ(usb.vendorId, 0x07ca);
    EXPECT_EQ(usb.productId, 0x1513);
    EXPECT_EQ(usb.uniqueId, "0x0120000007ca1513#vid_07ca&pid_1513");

    VideoFacts pci;
    ASSERT_EQ(facts.videoNodeFacts("video5", pci), 0);
    EXPECT_EQ(pci.vendorId, 0x1461);
    EXPECT_EQ(pci.productId, 0x0054);
    // The same digits as subsys_57001461 in the unique id: subsystem device 0x5700 in the high
    // half, subsystem vendor 0x1461 in the low half.
    EXPECT_EQ(pci.pciSubsystem, 0x57001461u);
}

TEST(LinuxDeviceFacts, RefusesUnusableOrForeignNodes)
{
    const auto facts = fixtureFacts();
    // Two kinds of refusal are told apart: -ENOENT when there is no device here to describe,
    // -EINVAL when the path or an attribute is malformed.
    const struct
    {
        wyb::platform::ProviderProperties properties;
        int status;
    } cases[] = {
        {{}, -ENOENT},                                        // another provider's device
        {{{"device.path", "/dev/video7"}}, -EINVAL},          // idVendor is not hex
        {{{"device.path", "/dev/video8"}}, -ENOENT},          // class link escapes the tree
        {{{"device.path", "/dev/video42"}}, -ENOENT},         // gone
        {{{"device.path", "/dev/../etc/passwd"}}, -EINVAL},   // not a video node name
        {{{"device.path", "/dev/video0/../../x"}}, -EINVAL},
        {{{"device.path", "video0"}}, -EINVAL},
    };
    for (const auto &c : cases) {
        VideoFacts got;
        // A marker value, since a refused call must leave the caller's unique id as it was.
        got.uniqueId = "untouched";
        EXPECT_EQ(facts.videoFacts(c.properties, got), c.status);
        EXPECT_EQ(got.uniqueId, "untouched");
    }
}

TEST(LinuxDeviceFacts, NamesSoundCardsSoTheSerialOrLocationCanBeReadBack)
{
    const auto facts = fixtureFacts();
    AudioFacts card;
    // The serial "SN-123:4" would split identifiers and unique ids; it is carried made safe.
    ASSERT_EQ(facts.audioFacts({{"alsa.card", "1"}}, card), 0);
    EXPECT_EQ(card.attachment, DeviceAttachment::Usb);
    // The fields are split by colons, so both the dash and the colon in the serial become
    // underscores: "SN-123:4" is carried as SN_123_4. The location closes the id as eight hex
    // digits without 0x.
    EXPECT_EQ(card.uniqueId, "AudioEngine:07ca:1513:SN_123_4:01200000");
    EXPECT_EQ(card.card, 1);
    EXPECT_EQ(card.locationId, 0x01200000u);

    AudioFacts webcam;
    // The card number is accepted under this key as well as under "alsa.card". The id here is the
    // bare location, the same 01340000 that video2 and video4 report, and those are built-in too.
    ASSERT_EQ(facts.audioFacts({{"api.alsa.card", "2"}}, webcam), 0);
    EXPECT_EQ(webcam.uniqueId, "01340000");
    EXPECT_TRUE(webcam.builtIn);

    AudioFacts onboard;
    ASSERT_EQ(facts.audioFacts({{"alsa.card", "0"}}, onboard), 0);
    EXPECT_EQ(onboard.attachment, DeviceAttachment::Pci);
    EXPECT_TRUE(onboard.builtIn);

    // Trailing characters, a negative number and an absent card all give -ENOENT, unlike a
    // malformed video path, which gives -EINVAL.
    AudioFacts none;
    EXPECT_EQ(facts.audioFacts({{"alsa.card", "1x"}}, none), -ENOENT);
    EXPECT_EQ(facts.audioFacts({{"alsa.card", "-1"}}, none), -ENOENT);
    EXPECT_EQ(facts.audioFacts({{"alsa.card", "7"}}, none), -ENOENT);
}

TEST(LinuxDeviceFacts, ReadsPciLinkGenerationAndWidth)
{
    const auto facts = fixtureFacts();
    PciLinkFacts link;
    // The lookup starts from a unique id, and the ":1" of a further capture interface must not get
    // in the way of finding the device at 0000:03:00.0.
    ASSERT_EQ(facts.pciLink("pci#ven_1461&dev_0054&subsys_57001461#0000:03:00.0:1", link), 0);
    // Speeds are PCI Express generations, not transfer rates: 3 means 8 GT/s and 4 means 16 GT/s.
    // Widths are lane counts.
    EXPECT_EQ(link.currentSpeed, 3);
    EXPECT_EQ(link.currentWidth, 4);
    EXPECT_EQ(link.maxSpeed, 4);
    EXPECT_EQ(link.maxWidth, 8);

    // One object goes through all three refusals, so the zero speed checked at the end covers each
    // of them.
    PciLinkFacts untouched;
    EXPECT_EQ(facts.pciLink("0x0120000007ca1513#vid_07ca&pid_1513", untouched), -ENOENT);
    EXPECT_EQ(facts.pciLink("pci#ven_1461#../../../etc", untouched), -ENOENT);
    EXPECT_EQ(facts.pciLink("pci#", untouched), -ENOENT);
    EXPECT_EQ(untouched.currentSpeed, 0);
}

TEST(LinuxDeviceFacts, ReadsTheBoundDriversVersionFromItsModule)
{
    const auto facts = fixtureFacts();
    std::string version;
    ASSERT_EQ(facts.pciDriverVersion("pci#ven_1461&dev_0054&subsys_57001461#0000:03:00.0:1", version), 0);
    EXPECT_EQ(version, "1.3.0.12");

    std::string untouched;
    EXPECT_EQ(facts.pciDriverVersion("0x0120000007ca1513#vid_07ca&pid_1513", untouched), -ENOENT);
    EXPECT_EQ(facts.pciDriverVersion("pci#ven_1461#../../../etc", untouched), -ENOENT);
    // This id has the same full form as the one that succeeds above and differs only in its
    // address, so the form alone is not enough to get a version.
    EXPECT_EQ(facts.pciDriverVersion("pci#ven_1461&dev_0054&subsys_57001461#0000:04:00.0", untouched), -ENOENT);
    EXPECT_TRUE(untouched.empty());
}
