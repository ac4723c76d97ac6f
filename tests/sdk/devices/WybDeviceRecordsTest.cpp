// Device records: defaults and deep, independent copies of records and their capability lists.
#include "wybsdk/WybAudioSinkDevice.h"
#include "wybsdk/WybAudioSourceDevice.h"
#include "wybsdk/WybSerialDevice.h"
#include "wybsdk/WybVideoSourceDevice.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace WYBSDK;
using namespace WYBSDK::Device;

namespace {

// Sets the fields that the fresh-record test expects empty, Unknown or false to other values, so a
// field lost in copying shows up once it is compared. The tag goes only into containerId and id;
// displayName and path are the same for each record filled here.
void fillBase(WybDevice &d, const char *tag)
{
    d.type = WybDeviceType::VideoSource;
    d.containerId.setString((std::string("container-") + tag).c_str());
    d.id.setString((std::string("id-") + tag).c_str());
    d.displayName.setString("Capture");
    d.path.setString("0x011000000ca1513#vid_07ca&pid_1513&&1100000");
    d.transport = WybTransportType::USB;
    d.builtIn = true;
}

// The single frame-rate entry has equal min and max (60 gives 60/1 for both), so a capability
// starts with a nested list of size 1, the size the deep-copy test looks for in the source
// afterwards.
WybVideoDeviceCapability videoCap(int width, int height, unsigned rate)
{
    WybVideoDeviceCapability cap;
    cap.format = WybVideoFormat::YUY2;
    cap.resolution = WybResolution(width, height);
    WybVideoDeviceFrameRate fr;
    fr.min = WybFrameRate(rate, 1u);
    fr.max = fr.min;
    cap.frameRates.pushBack(fr);
    return cap;
}

} // namespace

TEST(DeviceRecords, FreshRecordIsUnclassified)
{
    // A const object without an initializer compiles only if its class supplies the defaults
    // itself, so this declaration already checks part of the rule.
    const WybDevice d;
    EXPECT_EQ(d.type, WybDeviceType::Unknown);
    EXPECT_EQ(d.transport, WybTransportType::Unknown);
    EXPECT_FALSE(d.builtIn);
    for (const WybString *s : { &d.containerId, &d.id, &d.displayName, &d.path })
        EXPECT_TRUE(s->isEmpty());

    const WybVideoSourceDevice v;
    EXPECT_EQ(v.capabilities.size(), 0u);
    const WybAudioDeviceCapability a;
    EXPECT_EQ(a.sampleRate, 0);
    EXPECT_EQ(a.channels.size(), 0u);
}

TEST(DeviceRecords, BaseCopyIsDeep)
{
    WybDevice source;
    fillBase(source, "a");
    WybDevice copy(source);
    EXPECT_EQ(copy.type, source.type);
    EXPECT_EQ(copy.id, source.id);
    EXPECT_EQ(copy.path, source.path);
    EXPECT_EQ(copy.transport, WybTransportType::USB);
    EXPECT_TRUE(copy.builtIn);
    // The copy is changed after the comparisons. If the two records shared string storage, the
    // source would no longer read "id-a", which is "id-" plus the tag.
    copy.id.setString("changed");
    EXPECT_STREQ(source.id.getString(), "id-a");
}

TEST(DeviceRecords, VideoSourceCopiesOwnTheirCapabilities)
{
    // Zero capabilities is the edge case of the list copy: the result must be an empty list, with
    // the base fields still carried over.
    WybVideoSourceDevice empty;
    fillBase(empty, "empty");
    const WybVideoSourceDevice emptyCopy(empty);
    EXPECT_EQ(emptyCopy.capabilities.size(), 0u);
    EXPECT_EQ(emptyCopy.containerId, empty.containerId);

    WybVideoSourceDevice source;
    fillBase(source, "v");
    source.capabilities.pushBack(videoCap(1920, 1080, 60));
    source.capabilities.pushBack(videoCap(1280, 720, 30));

    WybVideoSourceDevice copy(source);
    WybVideoSourceDevice assigned;
    assigned = source;
    // Both ways of copying go through the same edits in turn. The first pass leaves its record
    // with one capability, so the size check in the second pass would also fail if the two copies
    // shared a list.
    for (WybVideoSourceDevice *d : { &copy, &assigned }) {
        ASSERT_EQ(d->capabilities.size(), 2u);
        EXPECT_EQ(d->capabilities.at(1).resolution, WybResolution(1280, 720));
        EXPECT_EQ(d->id, source.id);
        // Changing the copy, down to a nested frame-rate list, leaves the source as it was.
        d->capabilities.at(0).frameRates.at(0).max = WybFrameRate(120u, 1u);
        d->capabilities.at(0).frameRates.pushBack(WybVideoDeviceFrameRate());
        // Removes the 1280 x 720 entry, so this has to come after the check that reads index 1.
        d->capabilities.erase(1);
        d->displayName.setString("other");
    }
    // Fatal on mismatch, because the lines below index into the list.
    ASSERT_EQ(source.capabilities.size(), 2u);
    EXPECT_EQ(source.capabilities.at(0).frameRates.size(), 1u);
    EXPECT_EQ(source.capabilities.at(0).frameRates.at(0).max, WybFrameRate(60u, 1u));
    EXPECT_STREQ(source.displayName.getString(), "Capture");
}

TEST(DeviceRecords, AudioRecordsShareOneCapabilityType)
{
    // Checked at compile time. The test relies on it further down, where an element of the sink's
    // list is pushed straight into the source's list.
    static_assert(std::is_same_v<decltype(WybAudioSourceDevice::capabilities),
        decltype(WybAudioSinkDevice::capabilities)>);
    WybAudioDeviceCapability cap;
    cap.format = WybAudioFormat::F32LE;
    cap.sampleRate = 48000;
    cap.channels.pushBack(1);
    cap.channels.pushBack(2);

    WybAudioSinkDevice sink;
    sink.type = WybDeviceType::AudioSink;
    sink.capabilities.pushBack(cap);
    WybAudioSinkDevice sinkCopy(sink);
    // Empties a list two levels below the record; the sink must still hold its two channel
    // entries.
    sinkCopy.capabilities.at(0).channels.clear();
    EXPECT_EQ(sink.capabilities.at(0).channels.size(), 2u);

    WybAudioSourceDevice source;
    source.capabilities.pushBack(sink.capabilities.at(0));
    WybAudioSourceDevice assigned;
    assigned = source;
    EXPECT_EQ(assigned.capabilities.at(0).sampleRate, 48000);
    EXPECT_EQ(assigned.capabilities.at(0).channels.at(1), 2);
}

TEST(DeviceRecords, ListsOfRecordsCopyDeeply)
{
    WybList<WybSerialDevice> serials;
    WybSerialDevice port;
    port.type = WybDeviceType::Serial;
    port.transport = WybTransportType::USB;
    port.path.setString("/dev/ttyACM0");
    serials.pushBack(port);

    WybList<WybSerialDevice> copy(serials);
    // Two separate proofs: renaming the element shows that the records are not shared, and
    // clearing the list shows that the list storage is not. The rename needs the element, so it
    // comes first.
    copy.at(0).path.setString("/dev/ttyACM1");
    copy.clear();
    EXPECT_EQ(serials.size(), 1u);
    EXPECT_STREQ(serials.at(0).path.getString(), "/dev/ttyACM0");
    EXPECT_TRUE(serials.at(0).containerId.isEmpty());
}
