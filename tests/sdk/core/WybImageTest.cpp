// Still images and image frames: owned copies, plane layout of mapped samples, move-only release.
#include "wybsdk/WybImage.h"
#include "wybsdk/ImageFrameHelper.h"
#include "wybsdk/WybImageFrame.h"

#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

using namespace WYBSDK;

namespace {

// Tests two ways of holding a picture. WybImage keeps its own copy of the bytes, while
// WybImageFrame points into a mapped GstSample and keeps a reference to it. ImageFrameHelper::set
// takes over the caller's reference, so tests that look at the count afterwards take an extra one
// first. Samples come from makeSample, expectEmpty describes a frame that holds nothing, and the
// reference counts show when a sample is let go.
int refCount(GstSample *sample)
{
    return GST_MINI_OBJECT_REFCOUNT_VALUE(GST_MINI_OBJECT_CAST(sample));
}

// A sample holding one zeroed picture of the caps' default layout.
GstSample *makeSample(const char *capsText)
{
    GstCaps *caps = gst_caps_from_string(capsText);
    GstVideoInfo info;
    // Caps that do not describe video, such as the audio caps in the last test, keep this size of
    // 16 bytes.
    gsize size = 16;
    if (gst_video_info_from_caps(&info, caps))
        size = GST_VIDEO_INFO_SIZE(&info);
    GstBuffer *buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
    gst_buffer_memset(buffer, 0, 0, size);
    GstSample *sample = gst_sample_new(buffer, caps, nullptr, nullptr);
    // The sample holds its own references to the buffer and the caps, so the local ones are
    // dropped here. The caller receives the only reference to the sample.
    gst_buffer_unref(buffer);
    gst_caps_unref(caps);
    return sample;
}

void expectEmpty(const WybImageFrame &frame)
{
    for (int i = 0; i < WybImageFrame::kMaxPlanes; ++i) {
        EXPECT_EQ(frame.data[i], nullptr) << i;
        EXPECT_EQ(frame.stride[i], 0) << i;
        EXPECT_EQ(frame.rows[i], 0) << i;
    }
    EXPECT_EQ(frame.width, 0);
    EXPECT_EQ(frame.height, 0);
    EXPECT_EQ(frame.planes, 0);
    // Unlike the other fields, the component count of an empty frame is 1, not 0.
    EXPECT_EQ(frame.components, 1);
}

class WybImageFrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }
};

} // namespace

TEST(WybImageTest, CopiesOwnTheirBytes)
{
    const uint8_t bytes[] = { 1, 2, 3, 4, 5 };
    WybImage image;
    image.setImage(static_cast<WybImageFormat>(9), WybResolution(5, 1), bytes, sizeof bytes);

    WybImage copy(image);
    WybImage assigned;
    assigned = image;
    // The source shrinks to one byte after both copies were made. The copies must still report
    // format 9 and all five bytes.
    image.setImage(WybImageFormat::Unknown, WybResolution(1, 1), bytes, 1);

    for (const WybImage *other : { &copy, &assigned }) {
        WybImageFormat format = WybImageFormat::Unknown;
        uint64_t length = 0;
        const uint8_t *data = other->getData(format, length);
        EXPECT_EQ(static_cast<int>(format), 9);
        ASSERT_EQ(length, sizeof bytes);
        EXPECT_EQ(std::memcmp(data, bytes, sizeof bytes), 0);
        // This call overwrites format and length with the source's values, so it has to come after
        // the checks of the copy's values.
        EXPECT_NE(data, image.getData(format, length));
        EXPECT_EQ(other->getSize(), WybResolution(5, 1));
    }

    // Self-assignment must not release the bytes before they have been copied.
    assigned = assigned;
    WybImageFormat format = WybImageFormat::Unknown;
    uint64_t length = 0;
    assigned.getData(format, length);
    EXPECT_EQ(length, sizeof bytes);
}

TEST(WybImageTest, DefaultAndEmptyImages)
{
    WybImage image;
    // The odd starting values show that getData writes both outputs even when there is no picture.
    WybImageFormat format = static_cast<WybImageFormat>(3);
    uint64_t length = 99;
    image.getData(format, length);
    EXPECT_EQ(format, WybImageFormat::Unknown);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(image.getSize(), WybResolution(0, 0));

    const uint8_t bytes[] = { 7, 7 };
    image.setImage(WybImageFormat::Unknown, WybResolution(2, 1), bytes, 2);
    // A null pointer with length 0 is accepted and replaces the two bytes held before.
    image.setImage(WybImageFormat::Unknown, WybResolution(0, 0), nullptr, 0);
    image.getData(format, length);
    EXPECT_EQ(length, 0u);
}

TEST_F(WybImageFrameTest, PlaneLayoutOfMappedSamples)
{
    struct Case
    {
        const char *caps;
        int width;
        int height;
        int planes;
        int components;
        // Entries past the plane count are zero. The loop below indexes both arrays up to
        // kMaxPlanes, so that constant must not exceed four.
        int strides[4];
        int rows[4];
    };
    // Strides are in bytes. At width 64, I420 has two chroma planes with rows of 32, while NV12
    // interleaves both in one plane with rows of 64. RGB at width 10 needs 30 bytes, padded to 32;
    // RGBA needs 40, which is already a multiple of four.
    const Case cases[] = {
        { "video/x-raw, format=I420, width=64, height=48", 64, 48, 3, 3, { 64, 32, 32, 0 },
            { 48, 24, 24, 0 } },
        // Odd heights round the chroma rows up.
        { "video/x-raw, format=NV12, width=64, height=47", 64, 47, 2, 3, { 64, 64, 0, 0 },
            { 47, 24, 0, 0 } },
        // Packed rows are padded to four bytes.
        { "video/x-raw, format=RGB, width=10, height=3", 10, 3, 1, 3, { 32, 0, 0, 0 },
            { 3, 0, 0, 0 } },
        { "video/x-raw, format=RGBA, width=10, height=3", 10, 3, 1, 4, { 40, 0, 0, 0 },
            { 3, 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caps);
        GstSample *sample = makeSample(c.caps);
        WybImageFrame frame;
        // The frame now owns the only reference, so the sample lives until the frame leaves scope
        // and is not unreferenced in this loop.
        ImageFrameHelper::set(&frame, sample);

        GstMapInfo map;
        // The buffer is a single memory block, so a second read mapping starts at the same address
        // as the frame's and the pointers can be compared.
        ASSERT_TRUE(gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ));
        EXPECT_EQ(frame.planes, c.planes);
        EXPECT_EQ(frame.components, c.components);
        EXPECT_EQ(frame.width, c.width);
        EXPECT_EQ(frame.height, c.height);
        for (int i = 0; i < WybImageFrame::kMaxPlanes; ++i) {
            EXPECT_EQ(frame.stride[i], c.strides[i]) << i;
            EXPECT_EQ(frame.rows[i], c.rows[i]) << i;
            if (i < c.planes) {
                // Every plane lies inside the sample's own bytes: nothing was copied.
                EXPECT_GE(frame.data[i], map.data) << i;
                EXPECT_LE(frame.data[i] + frame.stride[i] * frame.rows[i], map.data + map.size)
                    << i;
            } else {
                EXPECT_EQ(frame.data[i], nullptr) << i;
            }
        }
        gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
    }
}

TEST_F(WybImageFrameTest, OwnershipOfTheSampleReference)
{
    GstSample *first = makeSample("video/x-raw, format=I420, width=16, height=16");
    GstSample *second = makeSample("video/x-raw, format=RGBA, width=4, height=4");
    // One reference of each sample goes to a frame and the other stays with the test. A count of 2
    // therefore means a frame holds the sample, 1 means it was released, and the count can still
    // be read after the release.
    gst_sample_ref(first);
    gst_sample_ref(second);
    {
        WybImageFrame frame;
        expectEmpty(frame);
        ImageFrameHelper::set(&frame, first);
        EXPECT_EQ(refCount(first), 2);

        // A null sample keeps what the frame holds.
        ImageFrameHelper::set(&frame, nullptr);
        EXPECT_EQ(frame.planes, 3);
        EXPECT_EQ(refCount(first), 2);

        WybImageFrame moved(std::move(frame));
        expectEmpty(frame);
        EXPECT_EQ(moved.planes, 3);
        EXPECT_NE(moved.data[0], nullptr);
        // Moving passes the reference on without taking another, so the count stays at 2.
        EXPECT_EQ(refCount(first), 2);

        WybImageFrame other;
        ImageFrameHelper::set(&other, second);
        moved = std::move(other); // releases the first sample, takes the second
        EXPECT_EQ(refCount(first), 1);
        EXPECT_EQ(refCount(second), 2);
        EXPECT_EQ(moved.components, 4);
        expectEmpty(other);

        // A self-move must not release the sample it is about to keep.
        moved = std::move(moved);
        EXPECT_EQ(moved.components, 4);
        EXPECT_EQ(refCount(second), 2);

        // Attaching again releases the previous sample first.
        gst_sample_ref(first);
        // This call hands over the reference taken just above. Without it the frame would use up
        // the test's own reference, and the last unref would touch a freed sample.
        ImageFrameHelper::set(&moved, first);
        EXPECT_EQ(refCount(second), 1);
        EXPECT_EQ(refCount(first), 2);
    }
    // The emptied frames released nothing twice; the held one released its sample once.
    EXPECT_EQ(refCount(first), 1);
    EXPECT_EQ(refCount(second), 1);
    gst_sample_unref(first);
    gst_sample_unref(second);
}

TEST_F(WybImageFrameTest, UnmappableSampleLeavesFrameEmpty)
{
    // Two different failures: the audio caps describe no picture at all, while the I420 caps do
    // but come with too few bytes.
    const char *const capsTexts[] = { "audio/x-raw, format=S16LE, rate=48000, channels=2",
        "video/x-raw, format=I420, width=64, height=48" };
    for (const char *capsText : capsTexts) {
        SCOPED_TRACE(capsText);
        GstSample *sample;
        if (std::strncmp(capsText, "audio", 5) == 0) {
            sample = makeSample(capsText);
        } else {
            // A buffer far smaller than the picture cannot be mapped as that picture.
            GstCaps *caps = gst_caps_from_string(capsText);
            // I420 at 64x48 needs 64 * 48 * 3 / 2 = 4608 bytes; this buffer has 8.
            GstBuffer *buffer = gst_buffer_new_allocate(nullptr, 8, nullptr);
            sample = gst_sample_new(buffer, caps, nullptr, nullptr);
            gst_buffer_unref(buffer);
            gst_caps_unref(caps);
        }
        gst_sample_ref(sample);
        WybImageFrame frame;
        ImageFrameHelper::set(&frame, sample);
        expectEmpty(frame);
        // The count is back to 1, so set() gives up the reference it was handed even when it
        // fails, and its caller must not release that one again.
        EXPECT_EQ(refCount(sample), 1);
        gst_sample_unref(sample);
    }
}
