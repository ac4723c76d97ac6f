// A still picture: its size, its encoded or raw bytes and a format tag the SDK only carries.
#pragma once

#include "wybsdk/WybResolution.h"

#include <cstdint>

namespace WYBSDK {

// Stored and returned unchanged; the meaning of the values belongs to the clients.
enum class WybImageFormat : int32_t {
    Unknown = 0,
};

// Reentrant: distinct objects are independent; one object is used by one thread at a time.
class WybImage
{
public:
    WybImage();
    WybImage(const WybImage &other);
    WybImage &operator=(const WybImage &other);
    ~WybImage();

    // Copies length bytes from data; data may be null only when length is 0.
    void setImage(
        WybImageFormat format, const WybResolution &size, const uint8_t *data, uint64_t length);
    WybResolution getSize() const;
    // Valid until the next change or the destruction of this object.
    const uint8_t *getData(WybImageFormat &format, uint64_t &length) const;

private:
    struct Record;
    Record *m_record;
};

} // namespace WYBSDK
