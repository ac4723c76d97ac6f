// Image frame value: ownership of the mapping moves with the object, never duplicated.
#include "wybsdk/WybImageFrame.h"

#include "wybsdk/ImageFrameHelper.h"

namespace WYBSDK {

WybImageFrame::WybImageFrame()
{
    makeEmpty();
}

WybImageFrame::WybImageFrame(WybImageFrame &&other) noexcept
{
    takeFrom(other);
}

WybImageFrame &WybImageFrame::operator=(WybImageFrame &&other) noexcept
{
    if (this == &other)
        return *this;
    ImageFrameHelper::reset(this);
    takeFrom(other);
    return *this;
}

WybImageFrame::~WybImageFrame()
{
    ImageFrameHelper::reset(this);
}

void WybImageFrame::makeEmpty()
{
    for (int i = 0; i < kMaxPlanes; ++i) {
        data[i] = nullptr;
        stride[i] = 0;
        rows[i] = 0;
    }
    width = 0;
    height = 0;
    planes = 0;
    // An empty frame still describes one component, never zero.
    components = 1;
    attachment = nullptr;
}

void WybImageFrame::takeFrom(WybImageFrame &other)
{
    for (int i = 0; i < kMaxPlanes; ++i) {
        data[i] = other.data[i];
        stride[i] = other.stride[i];
        rows[i] = other.rows[i];
    }
    width = other.width;
    height = other.height;
    planes = other.planes;
    components = other.components;
    attachment = other.attachment;
    other.makeEmpty();
}

} // namespace WYBSDK
