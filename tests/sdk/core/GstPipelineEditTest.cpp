// Editing running pipelines (element insertion and removal) and setting a mixer's background.
#include "ScopedTimeScale.h"
#include "wybsdk/GstHelper.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace WYBSDK;
using namespace WYBSDK::Utility;

namespace {

// A stand-in for a compositing mixer: it only records the background properties it is given.
struct FakeMixer
{
    GstElement parent;
    int background;
    GstStructure *colors;
    gchar *image;
};

struct FakeMixerClass
{
    GstElementClass parentClass;
};

enum { kPropBackground = 1, kPropColors, kPropImage };

GType fake_mixer_get_type();
G_DEFINE_TYPE(FakeMixer, fake_mixer, GST_TYPE_ELEMENT)

void fake_mixer_init(FakeMixer *self)
{
    self->background = -1;
    self->colors = nullptr;
    self->image = nullptr;
}

void fakeMixerSet(GObject *object, guint id, const GValue *value, GParamSpec *spec)
{
    auto *self = reinterpret_cast<FakeMixer *>(object);
    switch (id) {
    case kPropBackground:
        self->background = g_value_get_int(value);
        break;
    case kPropColors:
        if (self->colors)
            gst_structure_free(self->colors);
        self->colors = static_cast<GstStructure *>(g_value_dup_boxed(value));
        break;
    case kPropImage:
        g_free(self->image);
        self->image = g_value_dup_string(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
    }
}

void fakeMixerFinalize(GObject *object)
{
    auto *self = reinterpret_cast<FakeMixer *>(object);
    if (self->colors)
        gst_structure_free(self->colors);
    g_free(self->image);
    G_OBJECT_CLASS(fake_mixer_parent_class)->finalize(object);
}

void fake_mixer_class_init(FakeMixerClass *klass)
{
    GObjectClass *objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = fakeMixerSet;
    objectClass->finalize = fakeMixerFinalize;
    const auto flags = static_cast<GParamFlags>(G_PARAM_WRITABLE);
    g_object_class_install_property(
        objectClass, kPropBackground, g_param_spec_int("background", "", "", -1, 100, 0, flags));
    g_object_class_install_property(objectClass, kPropColors,
        g_param_spec_boxed("custom-colors", "", "", GST_TYPE_STRUCTURE, flags));
    g_object_class_install_property(
        objectClass, kPropImage, g_param_spec_string("background-image", "", "", nullptr, flags));
}

// Name of the element that the named element's "src" pad feeds, or "" when unlinked.
std::string downstreamOf(GstElement *bin, const char *name)
{
    GstElement *element = gst_bin_get_by_name(GST_BIN(bin), name);
    if (!element)
        return "<missing>";
    GstPad *pad = gst_element_get_static_pad(element, "src");
    GstPad *peer = pad ? gst_pad_get_peer(pad) : nullptr;
    GstElement *next = peer ? gst_pad_get_parent_element(peer) : nullptr;
    std::string result;
    if (next) {
        gchar *nextName = gst_element_get_name(next);
        result = nextName;
        g_free(nextName);
        gst_object_unref(next);
    }
    if (peer)
        gst_object_unref(peer);
    if (pad)
        gst_object_unref(pad);
    gst_object_unref(element);
    return result;
}

bool inBin(GstElement *bin, const char *name)
{
    GstElement *element = gst_bin_get_by_name(GST_BIN(bin), name);
    if (element)
        gst_object_unref(element);
    return element != nullptr;
}

GstPadProbeReturn countBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
{
    ++*static_cast<std::atomic<int> *>(data);
    return GST_PAD_PROBE_OK;
}

// Waits up to five seconds for buffers to reach the sink after an edit.
bool sinkReceivesBuffers(GstElement *pipeline)
{
    std::atomic<int> count { 0 };
    GstElement *sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    GstPad *pad = gst_element_get_static_pad(sink, "sink");
    const gulong id
        = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countBuffer, &count, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (count.load() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    gst_pad_remove_probe(pad, id);
    gst_object_unref(pad);
    gst_object_unref(sink);
    return count.load() >= 3;
}

GstElement *named(const char *factory, const char *name)
{
    return gst_element_factory_make(factory, name);
}

class GstPipelineEditTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

    void TearDown() override
    {
        if (m_pipeline) {
            gst_element_set_state(m_pipeline, GST_STATE_NULL);
            gst_object_unref(m_pipeline);
        }
    }

    GstElement *build(const char *description)
    {
        m_pipeline = gst_parse_launch(description, nullptr);
        return m_pipeline;
    }

    GstElement *element(const char *name)
    {
        GstElement *found = gst_bin_get_by_name(GST_BIN(m_pipeline), name);
        gst_object_unref(found); // the bin keeps it alive
        return found;
    }

    GstElement *m_pipeline = nullptr;
};

} // namespace

TEST_F(GstPipelineEditTest, InsertAndRemoveWhileStreaming)
{
    // The edits wait for a real streaming thread to reach the probe: give them their full budget.
    const ScopedTimeScale realTime(1.0);
    ASSERT_NE(build("videotestsrc name=src is-live=true ! capsfilter name=caps "
                    "caps=video/x-raw,width=64,height=48 "
                    "! fakesink name=sink"),
        nullptr);
    ASSERT_EQ(runPipeline(m_pipeline, 5 * GST_SECOND), 0);
    GstElement *upstream = element("caps");
    ASSERT_NE(upstream, nullptr);

    WybList<GstElement *> chain;
    chain.pushBack(named("identity", "first"));
    chain.pushBack(named("identity", "second"));
    insertElement(upstream, chain);
    EXPECT_EQ(downstreamOf(m_pipeline, "caps"), "first");
    EXPECT_EQ(downstreamOf(m_pipeline, "first"), "second");
    EXPECT_EQ(downstreamOf(m_pipeline, "second"), "sink");
    EXPECT_TRUE(sinkReceivesBuffers(m_pipeline));

    WybList<GstElement *> taken;
    taken.pushBack(element("first"));
    taken.pushBack(element("second"));
    removePipelineElement(taken);
    EXPECT_FALSE(inBin(m_pipeline, "first"));
    EXPECT_FALSE(inBin(m_pipeline, "second"));
    EXPECT_EQ(downstreamOf(m_pipeline, "caps"), "sink");
    EXPECT_TRUE(sinkReceivesBuffers(m_pipeline));
}

// Holds the streaming thread inside the insertion, long after the caller has stopped waiting.
void slowElementAdded(GstBin *, GstElement *, gpointer)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

TEST_F(GstPipelineEditTest, AnInsertionThatOutlastsTheWaitStillCompletesSafely)
{
    // Buffers every millisecond, so the probe fires on the streaming thread at once; the tests'
    // time scale makes the caller give up after 20 ms, while the insertion takes 300 ms. The
    // callback must finish on state that outlives the call (no crash, no report) and complete
    // the edit it started.
    ASSERT_NE(build("videotestsrc name=src is-live=true ! capsfilter name=caps "
                    "caps=video/x-raw,width=16,height=16,framerate=1000/1 "
                    "! fakesink name=sink"),
        nullptr);
    ASSERT_EQ(runPipeline(m_pipeline, 5 * GST_SECOND), 0);
    const gulong handler
        = g_signal_connect(m_pipeline, "element-added", G_CALLBACK(slowElementAdded), nullptr);

    insertElement(element("caps"), named("identity", "late"));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (
        downstreamOf(m_pipeline, "late") != "sink" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    g_signal_handler_disconnect(m_pipeline, handler);
    EXPECT_EQ(downstreamOf(m_pipeline, "caps"), "late");
    EXPECT_EQ(downstreamOf(m_pipeline, "late"), "sink");
    EXPECT_TRUE(sinkReceivesBuffers(m_pipeline));
}

TEST_F(GstPipelineEditTest, SingleElementOnAnIdlePipeline)
{
    // No data flows, so only the idle-pad probe can do the edit.
    ASSERT_NE(build("fakesrc name=src ! fakesink name=sink"), nullptr);
    GstElement *source = element("src");

    insertElement(source, named("queue", "middle"));
    EXPECT_EQ(downstreamOf(m_pipeline, "src"), "middle");
    EXPECT_EQ(downstreamOf(m_pipeline, "middle"), "sink");

    removePipelineElement(element("middle"));
    EXPECT_FALSE(inBin(m_pipeline, "middle"));
    EXPECT_EQ(downstreamOf(m_pipeline, "src"), "sink");

    // A sink has no "src" pad to insert after; the caller keeps the element.
    GstElement *extra = GST_ELEMENT(gst_object_ref_sink(named("identity", "extra")));
    insertElement(element("sink"), extra);
    EXPECT_FALSE(inBin(m_pipeline, "extra"));
    gst_object_unref(extra);
}

TEST_F(GstPipelineEditTest, BlockedPadLeavesPipelineUnchanged)
{
    // A sink that has prerolled in PAUSED holds the source's push: the pad is neither idle nor
    // carrying new data, so neither probe fires and both edits give up.
    ASSERT_NE(build("fakesrc name=src ! identity name=middle ! fakesink name=sink"), nullptr);
    gst_element_set_state(m_pipeline, GST_STATE_PAUSED);
    ASSERT_EQ(gst_element_get_state(m_pipeline, nullptr, nullptr, 5 * GST_SECOND),
        GST_STATE_CHANGE_SUCCESS);

    GstElement *extra = GST_ELEMENT(gst_object_ref_sink(named("identity", "extra")));
    insertElement(element("middle"), extra);
    EXPECT_FALSE(inBin(m_pipeline, "extra"));
    EXPECT_EQ(downstreamOf(m_pipeline, "middle"), "sink");
    gst_object_unref(extra);

    removePipelineElement(element("middle"));
    EXPECT_TRUE(inBin(m_pipeline, "middle"));
    EXPECT_EQ(downstreamOf(m_pipeline, "src"), "middle");
    EXPECT_EQ(downstreamOf(m_pipeline, "middle"), "sink");
}

TEST(UpdateBackgroundTest, SetsThePropertiesOfEachType)
{
    struct Case
    {
        int type;
        int background;
        bool colors;
        const char *image;
    };
    const Case cases[] = {
        { 0, 6, true, nullptr },
        { 1, 7, false,
            "/tmp/b\xc3\xa4"
            "ck.png" },
        { 2, 3, false, nullptr },
        { 7, 1, false, nullptr },
        { -1, 1, false, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        auto *mixer = static_cast<FakeMixer *>(g_object_new(fake_mixer_get_type(), nullptr));
        WybBackground background;
        background.type = c.type;
        background.color = WybColor(255, 0, 51, 128);
        background.image.setString(L"/tmp/b\u00e4ck.png");
        updateBackground(GST_ELEMENT(mixer), background);

        EXPECT_EQ(mixer->background, c.background);
        ASSERT_EQ(mixer->colors != nullptr, c.colors);
        if (c.colors) {
            EXPECT_STREQ(gst_structure_get_name(mixer->colors), "custom-colors");
            const std::pair<const char *, double> fields[]
                = { { "red", 1.0 }, { "green", 0.0 }, { "blue", 0.2 }, { "alpha", 128.0 / 255.0 } };
            for (const auto &[field, expected] : fields) {
                float value = -1.0f;
                ASSERT_TRUE(gst_structure_get(mixer->colors, field, G_TYPE_FLOAT, &value, nullptr))
                    << field;
                EXPECT_NEAR(value, expected, 1e-6) << field;
            }
        }
        EXPECT_STREQ(mixer->image, c.image);
        gst_object_unref(gst_object_ref_sink(mixer));
    }
    updateBackground(nullptr, WybBackground()); // no element: nothing to set, no crash
}
