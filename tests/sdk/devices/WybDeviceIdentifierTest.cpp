// Device identifiers: the Base64 codec, every parser's results and codes, identifiers in the
// form the Linux layer writes them, and malformed input that must answer a code, not throw.
#include "wybsdk/WybDeviceIdentifier.h"
#include "wybsdk/MacOperatingSystemVersion.h"
#include "wybsdk/WYBDeviceInfo.h"
#include "wybsdk/WybDevice.h"
#include "wybsdk/WybProductUtility.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace WYBSDK::Utility;
using WYBSDK::Device::WybDevice;
using WYBSDK::Device::WYBProduct;
using WYBSDK::Device::WybTransportType;

namespace {

std::string b64(const std::string &plain)
{
    return encodeBase64(plain);
}

std::string format(const char *fmt, auto... args)
{
    char buf[512];
    // snprintf cuts the text to 511 characters plus the terminator, so a longer identifier would
    // be shortened silently. The arguments must match the printf conversions, which is why callers
    // pass c_str() and not a std::string.
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// The unique id of a USB video function as the Linux layer writes it.
std::string usbUniqueId(uint32_t location, int vid, int pid)
{
    // Vendor and product appear twice, both times as four hex digits: 0x01100000, 0x07CA and
    // 0x1513 give 0x0110000007ca1513#vid_07ca&pid_1513. The form holds no "-", which separates the
    // fields of an identifier.
    return format("0x%08x%04x%04x#vid_%04x&pid_%04x", location, vid, pid, vid, pid);
}

} // namespace

TEST(Base64, FollowsRfc4648WithPadding)
{
    // The lengths 0 to 6 cover each remainder of a division by 3, hence no padding, one "=" and
    // two.
    const std::pair<const char *, const char *> vectors[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
    };
    for (const auto &[plain, encoded] : vectors) {
        EXPECT_EQ(encodeBase64(plain), encoded);
        EXPECT_EQ(decodeBase64(encoded), plain);
    }
    // Every byte value survives the round trip.
    std::string all;
    // The counter is an int because an unsigned char would wrap to 0 before reaching 256. The 256
    // bytes make 85 full groups and one byte over, so the padded ending is covered too.
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(decodeBase64(encodeBase64(all)), all);
}

TEST(Base64, DecoderRefusesPartialGroupsAndToleratesStrangeCharacters)
{
    // These texts have 3, 5 and 6 characters, so each leaves a different remainder from a group of
    // 4.
    for (const char *text : { "Zm9", "Zm9vY", "Zm9vYm" }) {
        try {
            decodeBase64(text);
            ADD_FAILURE() << text << " decoded";
        } catch (const std::invalid_argument &e) {
            // The message is compared character by character, so rewording it in the decoder
            // breaks this test.
            EXPECT_STREQ(e.what(), "The base64 text is not devisible by 4");
        }
    }
    // Characters outside the alphabet count as 0, bytes above 0x7F included.
    EXPECT_EQ(decodeBase64("-_-_"), std::string(3, '\0'));
    // Where plain char is signed these bytes are negative, so a table lookup needs them converted
    // to unsigned first. Four characters of value 0 give 24 zero bits, which is three zero bytes.
    EXPECT_EQ(decodeBase64("\xff\xfe\x80\x81"), std::string(3, '\0'));
}

TEST(Identifiers, VendorProductAndUniqueId)
{
    int vid = -1, pid = -1;
    EXPECT_EQ(parseVIDAndPID(b64("1994-5395-0x011000000ca1513"), vid, pid), 0);
    EXPECT_EQ(vid, 1994);
    EXPECT_EQ(pid, 5395);
    // Empty pieces do not count.
    EXPECT_EQ(parseVIDAndPID(b64("1994--5395-x"), vid, pid), 0);
    EXPECT_EQ(pid, 5395);

    std::string uid = "untouched";
    EXPECT_EQ(parseVideoDeviceUniqueID(b64("1994-5395-abc-def"), uid), 0);
    EXPECT_EQ(uid, "abc"); // only the part before the unique id's own "-"

    int ven = 0, dev = 0, subsys = 0;
    // The fields are decimal while the expectations are hex: 5217 is 0x1461, 84 is 0x54 and
    // 1462768737 is 0x57301461.
    EXPECT_EQ(parseVenAndDevAndSubsys(b64("5217-84-1462768737"), ven, dev, subsys), 0);
    EXPECT_EQ(ven, 0x1461);
    EXPECT_EQ(dev, 0x0054);
    EXPECT_EQ(subsys, 0x57301461);
}

TEST(Identifiers, SerialNumberMustBePrintable)
{
    std::string serial = "untouched";
    // The serial number sits in the third field, the same place from which
    // parseVideoDeviceUniqueID takes the unique id. The caller has to know which kind of
    // identifier it holds.
    EXPECT_EQ(parseDeviceSerialNumber(b64("1994-5395-SN0042-uid"), serial), 0);
    EXPECT_EQ(serial, "SN0042");
    serial = "untouched";
    EXPECT_EQ(parseDeviceSerialNumber(b64("1994-5395-SN\x01"), serial), -5);
    EXPECT_EQ(parseDeviceSerialNumber(b64("1994-5395-SN\x7f"), serial), -5);
    EXPECT_EQ(parseDeviceSerialNumber(b64("1994-5395-S\xc3\xa9"), serial), -5);
    // With only two fields there is no serial number, and that answers the same code as an
    // unprintable one.
    EXPECT_EQ(parseDeviceSerialNumber(b64("1994-5395"), serial), -5);
    EXPECT_EQ(serial, "untouched");

    // Space (0x20) and "~" (0x7E) are the two ends of printable ASCII, and both are accepted.
    EXPECT_TRUE(isPrintable(" ~"));
    EXPECT_FALSE(isPrintable(""));
    EXPECT_FALSE(isPrintable("a\n"));
}

TEST(Identifiers, MalformedIdentifiersAnswerMinusFive)
{
    struct Case
    {
        const char *what;
        std::string id;
    };
    // The damaged Base64 texts are variants of the encoding of "1994-5395-x". decodeBase64 reads a
    // foreign character as 0, and the vendor and product would still decode correctly from several
    // of them, so the parsers have to refuse such text themselves.
    const Case cases[] = {
        { "single number", b64("1994") },
        { "empty", "" },
        { "not a multiple of 4", "MTk5NC01Mzk1LXg" },
        { "outside the alphabet", "MTk5NC01Mzk1L*g=" },
        { "padding in the middle", "MT==NC01Mzk1LXg=" },
        { "bytes above 0x7F", "MTk5NC01Mzk1LXg\xe9" },
        { "vendor not a number", b64("usb-5395-x") },
        { "product not a number", b64("1994-pid-x") },
        { "vendor does not fit an int", b64("99999999999-5395-x") },
        { "only a sign", b64("+-5395-x") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int vid = -1, pid = -1, subsys = -1;
        std::string text = "untouched";
        EXPECT_EQ(parseVIDAndPID(c.id, vid, pid), -5);
        EXPECT_EQ(parseVenAndDevAndSubsys(c.id, vid, pid, subsys), -5);
        // Outputs are stored only once all fields are valid. In "1994-pid-x" the vendor parses as
        // 1994, yet vid must still be -1 after both parsers have run.
        EXPECT_EQ(vid, -1);
        EXPECT_EQ(pid, -1);
        EXPECT_EQ(subsys, -1);
    }
    // Text fields need no number, only enough fields and clean Base64.
    std::string text = "untouched";
    // The first text fails on its length of 15. The other two have a length divisible by 4 and
    // fail on their characters.
    for (const char *bad : { "MTk5NC01Mzk1LXg", "MTk5NC01Mzk1L*g=", "\x80\x80\x80\x80" }) {
        EXPECT_EQ(parseVideoDeviceUniqueID(bad, text), -5);
        EXPECT_EQ(parseDeviceSerialNumber(bad, text), -5);
    }
    EXPECT_EQ(text, "untouched");
}

TEST(Identifiers, NumbersFollowLeadingNumberRules)
{
    int vid = 0, pid = 0;
    // Leading space and a plus sign are skipped and reading stops at the first non-digit, so
    // "5395abc" gives 5395. At least one digit is required, which is why "+" alone is refused
    // above.
    EXPECT_EQ(parseVIDAndPID(b64(" +1994-5395abc"), vid, pid), 0);
    EXPECT_EQ(vid, 1994);
    EXPECT_EQ(pid, 5395);
    // "-" separates fields, so a number never carries a minus sign through an identifier: a PCI
    // subsystem must be written as a positive decimal, and one that does not fit an int is
    // refused rather than wrapped.
    int ven = 0, dev = 0, subsys = 0;
    // 2415989857 is above the largest int, 2147483647.
    EXPECT_EQ(parseVenAndDevAndSubsys(b64("5217-84-2415989857"), ven, dev, subsys), -5);
    // The second dash only makes an empty piece, which is skipped as in "1994--5395", so the
    // digits are read without a sign.
    EXPECT_EQ(parseVenAndDevAndSubsys(b64("5217-84--1878977439"), ven, dev, subsys), 0);
    EXPECT_EQ(subsys, 1878977439);
}

TEST(Paths, VideoAndAudioParts)
{
    std::string text;
    uint32_t location = 0;
    // Only the double "&&" splits a path; the single "&" inside the unique id stays part of it.
    EXPECT_EQ(parseVideoUID("uid#vid_07ca&pid_1513&&01100000", text), 0);
    EXPECT_EQ(text, "uid#vid_07ca&pid_1513");
    // The location is read as hex with or without a 0x prefix, over the full unsigned 32-bit
    // range.
    EXPECT_EQ(parseVideoLocationID("uid&&01100000", location), 0);
    EXPECT_EQ(location, 0x01100000u);
    EXPECT_EQ(parseVideoLocationID("uid&&0xFFFFFFFF", location), 0);
    EXPECT_EQ(location, 0xFFFFFFFFu);

    int index = -1;
    // Audio paths put the index first and the unique id second, whereas video paths start with the
    // unique id and end with the location.
    EXPECT_EQ(parseAudioDeviceIndex("3&&uid", index), 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(parseAudioDeviceIndex("3&&uid&&more", index), 0); // at least two parts
    EXPECT_EQ(parseAudioUID("3&&uid", text), 0);
    EXPECT_EQ(text, "uid");
}

TEST(Paths, MalformedPathsAnswerMinusSix)
{
    // The unique id and location parsers want exactly two non-empty parts, so "a&&b&&c" fails here
    // although parseAudioDeviceIndex accepts three. "&&b" fails even for parseAudioUID, whose own
    // part is present.
    const std::string paths[] = { "no-separator", "a&&b&&c", "", "&&", "&&b" };
    for (const std::string &p : paths) {
        SCOPED_TRACE(p);
        std::string text = "untouched";
        uint32_t location = 7;
        EXPECT_EQ(parseVideoUID(p, text), -6);
        EXPECT_EQ(parseAudioUID(p, text), -6);
        EXPECT_EQ(parseVideoLocationID(p, location), -6);
        EXPECT_EQ(text, "untouched");
        EXPECT_EQ(location, 7u);
    }
    int index = 7;
    uint32_t location = 7;
    EXPECT_EQ(parseAudioDeviceIndex("3", index), -6);
    EXPECT_EQ(parseAudioDeviceIndex("card&&uid", index), -6);
    EXPECT_EQ(parseAudioDeviceIndex("99999999999&&uid", index), -6);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(parseVideoLocationID("uid&&zz", location), -6);
    // 1FFFFFFFF needs 33 bits and is refused rather than cut to 32.
    EXPECT_EQ(parseVideoLocationID("uid&&1FFFFFFFF", location), -6);
    // The C library's strtoul accepts a minus sign and wraps -1 to its largest value, so a parser
    // built on it must reject the sign itself.
    EXPECT_EQ(parseVideoLocationID("uid&&-1", location), -6);
    EXPECT_EQ(location, 7u);
}

// The identity forms written by the Linux layer come back out of every parser unchanged.
TEST(Identifiers, LinuxIdentityFormsRoundTrip)
{
    // The device table is global to the process, so it is loaded only if nothing has filled it
    // earlier.
    if (WYBSDK::Device::gWYBDevices.empty())
        WYBSDK::Device::WYBDeviceInfo::loadWYBDeviceInfo();

    struct Case
    {
        const char *what;
        uint32_t location;
        int vid, pid;
        std::string suffix; // appended to the unique id
        WYBProduct product;
    };
    const Case cases[] = {
        { "capture card", 0x01100000, 0x07CA, 0x1513, "", WYBProduct::Hilorn },
        { "deep port chain", 0x02345600, 0x07CA, 0x0553, "", WYBProduct::Nevorn },
        { "devnum form", 0x03800007, 0x07CA, 0x2553, "", WYBProduct::NevornG2 },
        { "multi-port first function", 0x01200000, 0x07CA, 0x7500, "#31de6946",
            WYBProduct::Yadorn },
        { "second capture node", 0x01300000, 0x07CA, 0x513A, ":2", WYBProduct::Holesk },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string uid = usbUniqueId(c.location, c.vid, c.pid) + c.suffix;
        // A "-" in the unique id would end its field early, and parseVideoDeviceUniqueID would
        // return just the first piece.
        ASSERT_EQ(uid.find('-'), std::string::npos);
        // The identifier carries vendor and product in decimal, 1994 and 5395 for 0x07CA and
        // 0x1513, while the unique id inside it spells them in hex.
        const std::string id = b64(format("%d-%d-%s", c.vid, c.pid, uid.c_str()));
        // The location is written without prefix or leading zeros, so 0x01100000 becomes "1100000"
        // and must still parse to the same number.
        const std::string path = uid + "&&" + format("%x", c.location);

        int vid = 0, pid = 0;
        ASSERT_EQ(parseVIDAndPID(id, vid, pid), 0);
        EXPECT_EQ(vid, c.vid);
        EXPECT_EQ(pid, c.pid);
        std::string text;
        ASSERT_EQ(parseVideoDeviceUniqueID(id, text), 0);
        EXPECT_EQ(text, uid);
        ASSERT_EQ(parseVideoUID(path, text), 0);
        EXPECT_EQ(text, uid);
        uint32_t location = 0;
        ASSERT_EQ(parseVideoLocationID(path, location), 0);
        EXPECT_EQ(location, c.location);

        WybDevice device;
        device.id.setString(id.c_str());
        device.path.setString(path.c_str());
        device.transport = WybTransportType::USB;
        EXPECT_EQ(getProduct(device), c.product);
        // The id and path stay the same, so the transport alone turns the known product into
        // Unknown.
        device.transport = WybTransportType::Virtual;
        EXPECT_EQ(getProduct(device), WYBProduct::Unknown);
    }

    // Audio source with a serial number, and a serial port.
    const std::string audioUid = usbUniqueId(0x01100000, 0x07CA, 0x1513);
    // The serial number goes before the unique id, as the third of four fields.
    const std::string audioId
        = b64(format("%d-%d-%s-%s", 0x07CA, 0x1513, "A1B2C3", audioUid.c_str()));
    std::string text;
    ASSERT_EQ(parseDeviceSerialNumber(audioId, text), 0);
    EXPECT_EQ(text, "A1B2C3");
    int index = -1;
    ASSERT_EQ(parseAudioDeviceIndex("2&&" + audioUid, index), 0);
    EXPECT_EQ(index, 2);
    ASSERT_EQ(parseAudioUID("2&&" + audioUid, text), 0);
    EXPECT_EQ(text, audioUid);
    // Three fields are enough for a serial number; no unique id has to follow.
    ASSERT_EQ(parseDeviceSerialNumber(b64(format("%d-%d-%s", 0x07CA, 0x3131, "DBG0001")), text), 0);
    EXPECT_EQ(text, "DBG0001");

    // PCI capture function.
    WybDevice pci;
    // No path is set here: the transport and the id are enough to find a PCI product. The
    // subsystem 0x57001461 fits a positive int, so "%d" writes it without a minus sign.
    pci.transport = WybTransportType::PCI;
    const std::string pciUid = "pci#ven_1461&dev_0054&subsys_57001461#0000:03:00.0";
    pci.id.setString(
        b64(format("%d-%d-%d-%s", 0x1461, 0x0054, 0x57001461, pciUid.c_str())).c_str());
    EXPECT_EQ(getProduct(pci), WYBProduct::RalornD);
    // Text that is not Base64 leads to Unknown, with no exception reaching the caller.
    pci.id.setString("not base64!");
    EXPECT_EQ(getProduct(pci), WYBProduct::Unknown);
}

TEST(Identifiers, SystemUvcSourceOnlyOnOlderSystems)
{
    // mMajor is static and shared with other tests, so it is put back at the end. The loop uses
    // EXPECT, which carries on after a failure, because an ASSERT would return before the restore.
    const int saved = MacOperatingSystemVersion::mMajor;
    struct Case
    {
        int major;
        int vid, pid;
        bool expected;
    };
    // Major version 11 is the last that matches and 12 the first that does not; -1 counts as
    // older. The last three rows each change one value of the first row: the version, the product
    // or the vendor.
    const Case cases[] = {
        { 11, 0x07CA, 0x1513, true },
        { -1, 0x07CA, 0x3513, true },
        { 10, 0x07CA, 0x1311, true },
        { 12, 0x07CA, 0x1513, false },
        { 11, 0x07CA, 0x0553, false },
        { 11, 0x07CB, 0x1513, false },
    };
    for (const Case &c : cases) {
        MacOperatingSystemVersion::mMajor = c.major;
        EXPECT_EQ(isWYBUVCSRC(c.vid, c.pid), c.expected) << c.major << " " << c.pid;
    }
    MacOperatingSystemVersion::mMajor = saved;
}
