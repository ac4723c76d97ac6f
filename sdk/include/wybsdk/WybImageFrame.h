// The planes of one decoded video sample, mapped for reading while the frame holds the sample.
#pragma once

#include <cstdint>

namespace WYBSDK {

class ImageFrameHelper;

// Move-only: the frame owns the mapping, and a copy would unmap it twice. Reentrant: one object
// is used by one thread at a time. The plane pointers stay valid until the frame is reset,
// destroyed or assigned to.
class WybImageFrame
{
public:
    static constexpr int kMaxPlanes = 4;

    WybImageFrame();
    WybImageFrame(WybImageFrame &&other) noexcept;
    WybImageFrame &operator=(WybImageFrame &&other) noexcept;
    ~WybImageFrame();

    WybImageFrame(const WybImageFrame &) = delete;
    WybImageFrame &operator=(const WybImageFrame &) = delete;

    // Null, 0 and 0 for planes at and beyond planes.
    uint8_t *data[kMaxPlanes];
    int32_t stride[kMaxPlanes];
    int32_t rows[kMaxPlanes];
    int32_t width;
    int32_t height;
    int32_t planes;
    int32_t components;

private:
    friend class ImageFrameHelper;
    struct Attachment;

    // Puts every field in the empty state without releasing anything.
    void makeEmpty();
    void takeFrom(WybImageFrame &other);

    Attachment *attachment;
};

} // namespace WYBSDK
