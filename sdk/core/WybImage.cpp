// Still picture record: one private heap record per object, never shared.
#include "wybsdk/WybImage.h"

#include <vector>

namespace WYBSDK {

struct WybImage::Record
{
    WybResolution size;
    std::vector<uint8_t> data;
    WybImageFormat format = WybImageFormat::Unknown;
};

WybImage::WybImage()
    : m_record(new Record())
{
}

WybImage::WybImage(const WybImage &other)
    : m_record(new Record(*other.m_record))
{
}

WybImage &WybImage::operator=(const WybImage &other)
{
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

WybImage::~WybImage()
{
    delete m_record;
}

void WybImage::setImage(
    WybImageFormat format, const WybResolution &size, const uint8_t *data, uint64_t length)
{
    m_record->format = format;
    m_record->size = size;
    // A null pointer carries no bytes whatever length claims; copying from it would crash.
    if (!data)
        m_record->data.clear();
    else
        m_record->data.assign(data, data + length);
}

WybResolution WybImage::getSize() const
{
    return m_record->size;
}

const uint8_t *WybImage::getData(WybImageFormat &format, uint64_t &length) const
{
    format = m_record->format;
    length = m_record->data.size();
    return m_record->data.data();
}

} // namespace WYBSDK
