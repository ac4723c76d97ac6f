// Media-framework helpers: format tables, back-end names, caps and pad readers.
#include "GstCapsText.h"
#include "wybsdk/GstHelper.h"
#include "wybsdk/WybLogger.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <mutex>

using namespace WYBSDK;
using namespace WYBSDK::Utility;
using Graph::WybGraphicsAPI;
using Log::Logger;
using Log::WybLogLevel;
using Log::WybLogType;

namespace {

// Checks the GStreamer helpers against fixed tables and small caps, pads and pipelines built in
// the tests. The fixture routes logger output into m_lines, so a test can check both what a helper
// returns and whether it logged a warning. takeLines empties that list, so its place between calls
// decides which helper a line is counted against. padWithCaps supplies pads that already have
// caps, without a running pipeline. GStreamer must be initialised before the tests run, and the
// log sink must be removed before the fixture goes away.
class GstHelperTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

    void SetUp() override
    {
        // Stopping first means the sink and level set below apply to a fresh start, whatever state
        // the logger was left in.
        Logger::stop(false);
        // The sink captures this fixture, so it must not outlive the test. The lock allows lines
        // to arrive on a thread other than the one calling takeLines.
        Logger::setOutputSink([this](const std::string &line) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_lines.push_back(line);
        });
        // Tests read the lines straight after calling a helper, with no flush or wait, so they
        // depend on each line reaching the sink before the helper returns.
        Logger::start(WybLogLevel::WARNING, WybLogType::REALTIME, "");
    }

    void TearDown() override
    {
        // Stop before clearing the sink, because the installed lambda still points at this
        // fixture's mutex and list.
        Logger::stop(false);
        Logger::setOutputSink(nullptr);
    }

    std::vector<std::string> takeLines()
    {
        // Swapping hands over the lines and leaves m_lines empty under one lock, so the next call
        // returns just what was logged since this one.
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> lines;
        lines.swap(m_lines);
        return lines;
    }

    // A sink pad whose current caps are the given text.
    static GstPad *padWithCaps(const char *text)
    {
        GstPad *pad = gst_pad_new("sink", GST_PAD_SINK);
        // An inactive pad is flushing and refuses events, so activation has to come before the two
        // sends.
        gst_pad_set_active(pad, TRUE);
        // The handler owns the event and must unref it. Returning TRUE marks the event as
        // accepted, which lets the pad store the caps as its current caps.
        gst_pad_set_event_function(pad, [](GstPad *, GstObject *, GstEvent *event) -> gboolean {
            gst_event_unref(event);
            return TRUE;
        });
        GstCaps *caps = gst_caps_from_string(text);
        // GStreamer expects stream-start before caps on a pad, so keep this order.
        gst_pad_send_event(pad, gst_event_new_stream_start("s"));
        gst_pad_send_event(pad, gst_event_new_caps(caps));
        // The caps event holds its own reference, so this drops just the local one. The returned
        // pad is the caller's to unref.
        gst_caps_unref(caps);
        return pad;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace

TEST_F(GstHelperTest, VideoFormatTables)
{
    struct Case {
        const char *text;
        WybVideoFormat expected;
    };
    // Raw format names and media types share one lookup, and close spellings are not
    // interchangeable: P010_10LE is found but P010 is not, and video/mpegts is found but
    // video/x-mpegts is not.
    const Case fromText[] = {
        {"P010", WybVideoFormat::Unknown},    {"P010_10LE", WybVideoFormat::P010},
        {"video/x-mpegts", WybVideoFormat::Unknown}, {"video/mpegts", WybVideoFormat::TS},
        {"BGRx", WybVideoFormat::BGRX},       {"RGB10A2_LE", WybVideoFormat::RGB10A2},
        {"image/jpeg", WybVideoFormat::JPEG}, {"video/x-raw", WybVideoFormat::Unknown},
        {"", WybVideoFormat::Unknown},        {"YUY2", WybVideoFormat::YUY2},
    };
    for (const Case &c : fromText)
        EXPECT_EQ(getVideoFormat(c.text), c.expected) << c.text;

    // The pair is media type, then raw format name. The second part stays empty for a format such
    // as TS that has no raw layout.
    EXPECT_EQ(getVideoFormat(WybVideoFormat::P010),
              std::make_pair(std::string("video/x-raw"), std::string("P010_10LE")));
    EXPECT_EQ(getVideoFormat(WybVideoFormat::TS),
              std::make_pair(std::string("video/mpegts"), std::string()));

    struct StringCase {
        int format;
        int32_t rc;
        const char *mediaType;
        const char *formatName;
    };
    // This table spells some formats differently from the pair overload above: P010 instead of
    // P010_10LE, and video/x-mpegts instead of video/mpegts. The two cannot be swapped.
    // Unsupported numbers give -8.
    const StringCase strings[] = {
        {7, 0, "video/x-raw", "P010"},     {13, 0, "video/x-mpegts", "keep"},
        {11, 0, "video/x-h264", "keep"},   {16, 0, "video/x-raw", "BGRx"},
        {0, -8, "keep", "keep"},           {17, -8, "keep", "keep"},
        {99, -8, "keep", "keep"},
    };
    for (const StringCase &c : strings) {
        // Both outputs start as "keep" to tell an untouched string from one overwritten with empty
        // text. Format 13 sets the media type but leaves the name alone, and a -8 result changes
        // neither.
        std::string mediaType = "keep", formatName = "keep";
        EXPECT_EQ(getVideoFormatString(static_cast<WybVideoFormat>(c.format), mediaType, formatName),
                  c.rc)
                << c.format;
        EXPECT_EQ(mediaType, c.mediaType) << c.format;
        EXPECT_EQ(formatName, c.formatName) << c.format;
    }
    EXPECT_TRUE(isRGB(WybVideoFormat::RGB10A2));
    EXPECT_FALSE(isRGB(WybVideoFormat::NV12));
}

TEST_F(GstHelperTest, AudioFormatTables)
{
    EXPECT_EQ(getAudioFormat("F32LE"), WybAudioFormat::F32LE);
    EXPECT_EQ(getAudioFormat("S24BE"), WybAudioFormat::Unknown);
    EXPECT_EQ(getAudioFormat("U24LE"), WybAudioFormat::Unknown);
    // The mapping is not symmetric: AC3 yields audio/x-ac3 below, but that text does not lead back
    // to AC3.
    EXPECT_EQ(getAudioFormat("audio/x-ac3"), WybAudioFormat::Unknown);
    // A number without a table entry yields two empty strings.
    EXPECT_EQ(getAudioFormat(static_cast<WybAudioFormat>(16)), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(getAudioFormat(WybAudioFormat::AC3),
              std::make_pair(std::string("audio/x-ac3"), std::string()));
    EXPECT_EQ(getAudioFormat(WybAudioFormat::U24BE),
              std::make_pair(std::string("audio/x-raw"), std::string("U24BE")));
    EXPECT_EQ(getAudioCaptureFormat(), WybAudioFormat::F32LE);
}

TEST_F(GstHelperTest, CodecAndFlipMappings)
{
    // The index is the codec number and the entry is the expected media type number, so codec 4
    // must give 2 and codec 5 must give 0.
    const int mediaTypes[] = {0, 1, 1, 0, 2, 0, 2, 2, 0};
    for (int codec = 0; codec <= 8; ++codec)
        EXPECT_EQ(static_cast<int>(getMediaType(static_cast<WybMediaCodec>(codec))), mediaTypes[codec])
                << codec;
    // Methods 0 to 5 keep their number, 6 and 7 become 2002 and 2003, and 8 gives 0, the same as
    // method 0.
    const int flips[] = {0, 1, 2, 3, 4, 5, 2002, 2003, 0};
    for (int method = 0; method <= 8; ++method)
        EXPECT_EQ(getFlipMethod(static_cast<Graph::WybFlipMethod>(method)), flips[method]) << method;
}

TEST_F(GstHelperTest, BackendNamesWarnOnlyWhereExpected)
{
    EXPECT_EQ(getMixerName(WybGraphicsAPI::Vulkan), "wybvulkanmixer");
    // The flag switches D3D11 between RGB10A2_LE and BGRA, while OpenGL gives RGBA even with the
    // flag set.
    EXPECT_EQ(getFormatName(WybGraphicsAPI::D3D11, true), "RGB10A2_LE");
    EXPECT_EQ(getFormatName(WybGraphicsAPI::D3D11, false), "BGRA");
    EXPECT_EQ(getFormatName(WybGraphicsAPI::OpenGL, true), "RGBA");
    EXPECT_TRUE(takeLines().empty());

    EXPECT_EQ(getTransformationName(WybGraphicsAPI::Nvidia), "");
    auto lines = takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("] GstHelper:getTransformationName:"), std::string::npos) << lines[0];
    // The message carries the numeric enum value, here 3 for Nvidia.
    EXPECT_NE(lines[0].find(" Unknown graphics API 3."), std::string::npos);

    // OpenGL has no name for these two, yet that is an expected gap and stays silent. Values
    // outside the enum, as below, log one line each, hence two.
    EXPECT_EQ(getLGGName(WybGraphicsAPI::OpenGL), "");
    EXPECT_EQ(getWhiteBalanceName(WybGraphicsAPI::OpenGL), "");
    EXPECT_TRUE(takeLines().empty());
    EXPECT_EQ(getLGGName(static_cast<WybGraphicsAPI>(9)), "");
    EXPECT_EQ(getUploadName(static_cast<WybGraphicsAPI>(-1)), "");
    EXPECT_EQ(takeLines().size(), 2u);
}

TEST_F(GstHelperTest, CapsTexts)
{
    // Empty or null arguments drop their part of the text: no rate means no framerate field, and
    // in the H264 case below the empty memory and format names leave no parentheses and no format
    // field.
    EXPECT_EQ(videoCapsText(WybVideoFormat::NV12, getMemoryName(WybGraphicsAPI::Vulkan), "NV12",
                            WybResolution(1920, 1080), nullptr),
              "video/x-raw(memory:VulkanImage), format=NV12, width=1920, height=1080");
    const WybFrameRate rate(60, 1);
    EXPECT_EQ(videoCapsText(WybVideoFormat::H264, "", "", WybResolution(1280, 720), &rate),
              "video/x-h264, width=1280, height=720, framerate=60/1");

    struct AudioCase {
        int channels;
        const char *mask;
        const char *expected;
    };
    // Stereo needs no mask. Without a given mask, six channels use 0x3F, the six lowest bits, and
    // eight use 0xC3F, which adds bits 10 and 11. A given mask such as 0x60F replaces the default.
    // Four channels have no default and yield empty text.
    const AudioCase audio[] = {
        {2, "", "audio/x-raw, format=F32LE, rate=48000, channels=2"},
        {6, "", "audio/x-raw, format=F32LE, rate=48000, channels=6, channel-mask=(bitmask)0x3F, layout=interleaved"},
        {8, "", "audio/x-raw, format=F32LE, rate=48000, channels=8, channel-mask=(bitmask)0xC3F, layout=interleaved"},
        {6, "0x60F", "audio/x-raw, format=F32LE, rate=48000, channels=6, channel-mask=(bitmask)0x60F, layout=interleaved"},
        {4, "", ""},
    };
    for (const AudioCase &c : audio)
        EXPECT_EQ(audioCapsText(WybAudioFormat::F32LE, 48000, c.channels, c.mask), c.expected);
    const auto lines = takeLines();
    ASSERT_EQ(lines.size(), 1u);
    // The line names createCaps although audioCapsText was called, so search the log for that
    // name.
    EXPECT_NE(lines[0].find("] GstHelper:createCaps:"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Unsupported number of channels: 4"), std::string::npos);
}

TEST_F(GstHelperTest, CreatedCapsParse)
{
    GstCaps *video = createCaps(WybVideoFormat::NV12, WybGraphicsAPI::Vulkan,
                                WybResolution(1920, 1080), WybFrameRate(60, 1));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(isVulkanMemory(video));
    EXPECT_FALSE(isSystemMemory(video));
    EXPECT_EQ(getGstMemoryName(video), "VulkanImage");
    gst_caps_unref(video);

    GstCaps *tenBit = createCaps(WybGraphicsAPI::D3D11, WybResolution(3840, 2160),
                                 WybFrameRate(60, 1), true, true);
    ASSERT_NE(tenBit, nullptr);
    // The structure and its strings belong to the caps, so read them before the unref.
    const GstStructure *structure = gst_caps_get_structure(tenBit, 0);
    EXPECT_STREQ(gst_structure_get_string(structure, "format"), "RGB10A2_LE");
    EXPECT_TRUE(gst_structure_has_field(structure, "pixel-aspect-ratio"));
    gst_caps_unref(tenBit);

    GstCaps *audio = createCaps(WybAudioFormat::F32LE, 48000, 6, "");
    ASSERT_NE(audio, nullptr);
    int rateValue = 0, channels = 0;
    EXPECT_TRUE(parseAudioCaps(audio, rateValue, channels));
    EXPECT_EQ(rateValue, 48000);
    EXPECT_EQ(channels, 6);
    gst_caps_unref(audio);
    // An unsupported channel count gives null here, where audioCapsText gives empty text.
    EXPECT_EQ(createCaps(WybAudioFormat::F32LE, 48000, 4, ""), nullptr);

    GstCaps *rateOnly = gst_caps_from_string("audio/x-raw, rate=44100");
    rateValue = 0;
    // Failure does not mean untouched outputs: the rate is still written when the channel count is
    // missing. The reset to 0 above proves that 44100 comes from this call.
    EXPECT_FALSE(parseAudioCaps(rateOnly, rateValue, channels));
    EXPECT_EQ(rateValue, 44100);
    gst_caps_unref(rateOnly);

    GstCaps *raw = createCaps(WybVideoFormat::YUY2, WybResolution(640, 480));
    ASSERT_NE(raw, nullptr);
    EXPECT_TRUE(isSystemMemory(raw));
    gst_caps_unref(raw);
}

TEST_F(GstHelperTest, StructureReaders)
{
    GstStructure *structure = gst_structure_new("props", "name", G_TYPE_STRING, "Cam", "flag",
                                                G_TYPE_BOOLEAN, TRUE, "number", G_TYPE_INT, 3,
                                                nullptr);
    std::string text = "untouched";
    EXPECT_TRUE(getStructureString(structure, "name", text));
    EXPECT_EQ(text, "Cam");
    text = "untouched";
    // A field of the wrong type is treated like a missing one: the result is false and the output
    // keeps its old value.
    EXPECT_FALSE(getStructureString(structure, "number", text));
    EXPECT_FALSE(getStructureString(structure, "missing", text));
    EXPECT_EQ(text, "untouched");
    bool flag = false;
    EXPECT_TRUE(getStructureBoolean(structure, "flag", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(takeLines().empty());
    // Unlike the string reader, which failed silently above, the boolean reader logs the field it
    // could not read.
    EXPECT_FALSE(getStructureBoolean(structure, "number", flag));
    const auto lines = takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("GstHelper:getStructureBoolean:"), std::string::npos);
    EXPECT_NE(lines[0].find("Failed to get number value."), std::string::npos);
    gst_structure_free(structure);
}

TEST_F(GstHelperTest, PadReaders)
{
    struct Case {
        const char *caps;
        WybMediaType type;
        bool parsed;
        int videoTracks;
        int audioTracks;
    };
    // The two readers can disagree: audio/mpeg with mpegversion=1 is still Audio, but no track is
    // parsed. For RTP the media field decides, so media=application stays Unknown even with a VP8
    // encoding name.
    const Case cases[] = {
        {"video/x-h264, width=1920, height=1080", WybMediaType::Video, true, 1, 0},
        {"video/x-h265", WybMediaType::Video, true, 1, 0},
        {"audio/mpeg, mpegversion=4, rate=48000, channels=2", WybMediaType::Audio, true, 0, 1},
        {"audio/mpeg, mpegversion=1", WybMediaType::Audio, false, 0, 0},
        {"audio/x-mulaw, rate=8000, channels=1", WybMediaType::Audio, true, 0, 1},
        {"application/x-rtp, media=video, encoding-name=H264", WybMediaType::Video, true, 1, 0},
        {"application/x-rtp, media=audio, encoding-name=OPUS", WybMediaType::Audio, true, 0, 1},
        {"application/x-rtp, media=application, encoding-name=VP8", WybMediaType::Unknown, false, 0, 0},
        {"text/x-raw", WybMediaType::Unknown, false, 0, 0},
    };
    for (const Case &c : cases) {
        GstPad *pad = padWithCaps(c.caps);
        EXPECT_EQ(getPadMediaType(pad), c.type) << c.caps;
        // A fresh info for each case keeps tracks from an earlier pad out of the counts.
        WybMediaInfo info;
        EXPECT_EQ(parsePadMediaInfo(pad, info), c.parsed) << c.caps;
        EXPECT_EQ(info.videoTracks.size(), static_cast<unsigned long>(c.videoTracks)) << c.caps;
        EXPECT_EQ(info.audioTracks.size(), static_cast<unsigned long>(c.audioTracks)) << c.caps;
        gst_object_unref(pad);
    }

    GstPad *video = padWithCaps("video/x-h264, width=1280, height=720");
    EXPECT_EQ(getPadResolution(video), WybResolution(1280, 720));
    WybMediaInfo info;
    ASSERT_TRUE(parsePadMediaInfo(video, info));
    EXPECT_EQ(info.videoTracks.at(0).codec, WybMediaCodec::H264);
    EXPECT_EQ(info.videoTracks.at(0).width, 1280);
    gst_object_unref(video);

    GstPad *widthOnly = padWithCaps("video/x-raw, width=1280");
    // One missing dimension discards both, so the result is 0x0 and not 1280x0.
    EXPECT_EQ(getPadResolution(widthOnly), WybResolution(0, 0));
    gst_object_unref(widthOnly);

    // This pad never received caps, which must read as Unknown, just like a null pad.
    GstPad *bare = gst_pad_new("sink", GST_PAD_SINK);
    EXPECT_EQ(getPadMediaType(bare), WybMediaType::Unknown);
    EXPECT_EQ(getPadMediaType(nullptr), WybMediaType::Unknown);
    gst_object_unref(bare);
}

TEST_F(GstHelperTest, ElementsAndPipelines)
{
    EXPECT_EQ(createElement("no-such-element-factory", nullptr), nullptr);
    const auto lines = takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Failed to create no-such-element-factory plugin"), std::string::npos);

    GstElement *pipeline = gst_pipeline_new("test");
    // The pipeline owns the added elements, so source and sink are borrowed pointers and are not
    // unreffed here.
    GstElement *source = addElement(GST_BIN(pipeline), "fakesrc", "src");
    GstElement *sink = addElement(GST_BIN(pipeline), "fakesink", "sink");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(sink, nullptr);
    GstPad *pad = gst_element_get_static_pad(source, "src");
    EXPECT_TRUE(connectElement(pad, sink));
    // gst_element_get_static_pad returned a new reference, which has to be dropped once the link
    // is made.
    gst_object_unref(pad);
    EXPECT_EQ(runPipeline(pipeline, 5 * GST_SECOND), 0);

    EXPECT_TRUE(removeElement(sink));
    EXPECT_EQ(gst_bin_get_by_name(GST_BIN(pipeline), "sink"), nullptr);
    // Null counts as already removed, so the result is true.
    EXPECT_TRUE(removeElement(nullptr));
    // An element must be in the NULL state before its last reference goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);

    GstElement *loose = createElement("identity", nullptr);
    // A new element has a floating reference. Sinking it gives the test a real one, which
    // removeElement then consumes, so no unref follows.
    gst_object_ref_sink(loose);
    EXPECT_TRUE(removeElement(loose)); // drops the caller's reference
}
