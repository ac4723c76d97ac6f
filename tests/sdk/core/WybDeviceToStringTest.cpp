// Text forms of device records, capabilities and device enumerations.
#include "wybsdk/WybToString.h"

#include <gtest/gtest.h>

using namespace WYBSDK;
using namespace WYBSDK::Device;
using namespace WYBSDK::Utility;

namespace {

// Compares the exact strings, spaces included, that the toString overloads give for device
// enumerations, device records and capabilities. The template fills the fields that the plain,
// video and audio records have in common, and kDeviceText is the text those fields must yield. The
// tests then change single fields or add capabilities and compare the whole string again.
template <class Record> void fillDevice(Record &device)
{
    device.type = WybDeviceType::VideoSource;
    device.displayName.setString("Cam Link");
    device.id.setString("MHgxMjM0");
    device.containerId.setString("Y29udGFpbmVy");
    device.path.setString("0x0123456707ca7500&&1234567"); // never written
    device.transport = WybTransportType::USB;
    device.builtIn = false;
}

// The device type is not part of this text: the audio test switches it to AudioSource and still
// expects the same string. There is no space at the end, so expectations that continue it start
// with one.
const char *const kDeviceText = "Display Name: Cam Link ID: MHgxMjM0 Container ID: Y29udGFpbmVy "
                                "Transport Type: USB Built-In: False";

} // namespace

TEST(WybDeviceToStringTest, Enumerations)
{
    // Plain integers are cast so that values without a text of their own can be tried: 4 and -1
    // must give UNKNOWN, just as 0 does.
    const std::pair<int, const char *> transports[] = {
        { 0, "UNKNOWN" },
        { 1, "USB" },
        { 2, "THUNDERBOLT" },
        { 3, "VIRTUAL" },
        { 4, "UNKNOWN" },
        { -1, "UNKNOWN" },
    };
    for (const auto &[value, text] : transports)
        EXPECT_EQ(toString(static_cast<WybTransportType>(value)), text) << value;

    const std::pair<int, const char *> types[] = {
        { 0, "UNKNOWN" },
        { 1, "VIDEO SOURCE" },
        { 2, "AUDIO SOURCE" },
        { 3, "UNKNOWN" },
        { 4, "UNKNOWN" },
        { 9, "UNKNOWN" },
    };
    for (const auto &[value, text] : types)
        EXPECT_EQ(toString(static_cast<WybDeviceType>(value)), text) << value;

    // Events have no UNKNOWN text. Only 0 reads ARRIVED; the other values tried, 5 and -1
    // included, read REMOVED.
    const std::pair<int, const char *> events[] = {
        { 0, "ARRIVED" },
        { 1, "REMOVED" },
        { 5, "REMOVED" },
        { -1, "REMOVED" },
    };
    for (const auto &[value, text] : events)
        EXPECT_EQ(toString(static_cast<WybDeviceEvent>(value)), text) << value;
}

TEST(WybDeviceToStringTest, DeviceRecord)
{
    WybDevice device;
    fillDevice(device);
    EXPECT_EQ(toString(device), kDeviceText);

    device.transport = WybTransportType::PCI;
    device.builtIn = true;
    // An empty name keeps its label and both separating spaces, hence the two spaces before ID.
    device.displayName.setString("");
    EXPECT_EQ(toString(device),
        "Display Name:  ID: MHgxMjM0 Container ID: Y29udGFpbmVy "
        "Transport Type: UNKNOWN Built-In: True");
}

TEST(WybDeviceToStringTest, VideoSourceWithCapabilities)
{
    WybVideoSourceDevice device;
    fillDevice(device);
    // The Caps label and its trailing space are written even when the capability list is empty.
    EXPECT_EQ(toString(device), std::string(kDeviceText) + " Caps: ");

    WybVideoDeviceCapability yuy2;
    yuy2.format = WybVideoFormat::YUY2;
    yuy2.resolution = WybResolution(1280, 720);
    // The frame rates do not show up in the capability's own text; they have a separate overload,
    // checked at the end of this test.
    yuy2.frameRates.pushBack({ WybFrameRate(30, 1), WybFrameRate(60, 1) });
    EXPECT_EQ(toString(yuy2), "Format: YUY2 Resolution: 1280x720 ");

    WybVideoDeviceCapability jpeg;
    jpeg.format = WybVideoFormat::JPEG;
    jpeg.resolution = WybResolution(3840, 2160);
    device.capabilities.pushBack(yuy2);
    device.capabilities.pushBack(jpeg);
    // Each capability text ends in a space, so the texts are joined without a separator and the
    // full string ends in a space too.
    EXPECT_EQ(toString(device),
        std::string(kDeviceText)
            + " Caps: Format: YUY2 Resolution: 1280x720 Format: JPEG Resolution: 3840x2160 ");

    EXPECT_EQ(toString(yuy2.frameRates.at(0)), "Min:30/1 Max:60/1");
    // Fractions are printed as stored: 30000/1001 is not turned into a decimal, and a zero
    // denominator is printed like any other number.
    EXPECT_EQ(toString(WybVideoDeviceFrameRate { WybFrameRate(30000, 1001), WybFrameRate(0, 0) }),
        "Min:30000/1001 Max:0/0");
}

TEST(WybDeviceToStringTest, AudioSourceWithCapabilities)
{
    WybAudioDeviceCapability capability;
    capability.format = WybAudioFormat::F32LE;
    capability.sampleRate = 48000;
    capability.channels.pushBack(1);
    capability.channels.pushBack(2);
    EXPECT_EQ(toString(capability), "Format: F32LE Sample Rate: 48000 Channels: 1 2 ");

    WybAudioDeviceCapability ac3;
    ac3.format = WybAudioFormat::AC3; // no raw format name
    ac3.sampleRate = 44100;
    // A format without a name leaves an empty field between two spaces, and an empty channel list
    // leaves just its label.
    EXPECT_EQ(toString(ac3), "Format:  Sample Rate: 44100 Channels: ");

    WybAudioSourceDevice device;
    fillDevice(device);
    device.type = WybDeviceType::AudioSource;
    EXPECT_EQ(toString(device), std::string(kDeviceText) + " Caps: ");
    device.capabilities.pushBack(capability);
    device.capabilities.pushBack(ac3);
    EXPECT_EQ(toString(device),
        std::string(kDeviceText)
            + " Caps: Format: F32LE Sample Rate: 48000 Channels: 1 2 "
              "Format:  Sample Rate: 44100 Channels: ");
}
