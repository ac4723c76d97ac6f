// Maps a decoded sample's buffer as a video frame and publishes its planes through WybImageFrame.
#include "wybsdk/ImageFrameHelper.h"

#include <gst/gst.h>
#include <gst/video/video.h>

namespace WYBSDK {

// The sample reference and its mapping live together: the plane pointers are only valid while
// both are held.
struct WybImageFrame::Attachment
{
    GstSample *sample = nullptr;
    GstVideoFrame frame;
};

void ImageFrameHelper::set(WybImageFrame *frame, void *sampleHandle)
{
    if (!frame || !sampleHandle)
        return;
    reset(frame);

    auto *sample = static_cast<GstSample *>(sampleHandle);
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstCaps *caps = gst_sample_get_caps(sample);
    GstVideoInfo info;
    gst_video_info_init(&info);
    auto *attachment = new WybImageFrame::Attachment();
    attachment->sample = sample;
    // A sample without a readable video buffer yields no planes; the frame took over the
    // reference, so it is released here rather than leaked.
    if (!buffer || !caps || !gst_video_info_from_caps(&info, caps)
        || !gst_video_frame_map(&attachment->frame, &info, buffer, GST_MAP_READ)) {
        gst_mini_object_unref(GST_MINI_OBJECT_CAST(sample));
        delete attachment;
        return;
    }

    // Rows come from the default-aligned layout, which is what a plane's size is measured in.
    GstVideoInfo aligned = info;
    GstVideoAlignment alignment;
    gst_video_alignment_reset(&alignment);
    gsize planeSize[GST_VIDEO_MAX_PLANES] = {};
    if (!gst_video_info_align_full(&aligned, &alignment, planeSize)) {
        for (gsize &size : planeSize)
            size = 0;
    }

    const GstVideoFrame &mapped = attachment->frame;
    frame->width = GST_VIDEO_FRAME_WIDTH(&mapped);
    frame->height = GST_VIDEO_FRAME_HEIGHT(&mapped);
    frame->planes = static_cast<int32_t>(GST_VIDEO_FORMAT_INFO_N_PLANES(info.finfo));
    frame->components = static_cast<int32_t>(GST_VIDEO_FORMAT_INFO_N_COMPONENTS(info.finfo));
    for (int i = 0; i < WybImageFrame::kMaxPlanes; ++i) {
        if (i < frame->planes) {
            const gint alignedStride = GST_VIDEO_INFO_PLANE_STRIDE(&aligned, i);
            frame->data[i] = static_cast<uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, i));
            frame->stride[i] = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, i);
            frame->rows[i] = alignedStride > 0
                ? static_cast<int32_t>(planeSize[i] / static_cast<gsize>(alignedStride))
                : 0;
        } else {
            frame->data[i] = nullptr;
            frame->stride[i] = 0;
            frame->rows[i] = 0;
        }
    }
    frame->attachment = attachment;
}

void ImageFrameHelper::reset(WybImageFrame *frame)
{
    if (!frame || !frame->attachment)
        return;
    gst_video_frame_unmap(&frame->attachment->frame);
    gst_mini_object_unref(GST_MINI_OBJECT_CAST(frame->attachment->sample));
    delete frame->attachment;
    frame->makeEmpty();
}

} // namespace WYBSDK
