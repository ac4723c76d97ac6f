// UTF-16 SDK string: one private heap text per object, never shared.
#include "wybsdk/WybU16String.h"

namespace WYBSDK {

WybU16String::WybU16String() : m_text(new std::u16string())
{
}

WybU16String::WybU16String(const WybU16String &other) : m_text(new std::u16string(*other.m_text))
{
}

WybU16String &WybU16String::operator=(const WybU16String &other)
{
    if (this != &other)
        *m_text = *other.m_text;
    return *this;
}

WybU16String::~WybU16String()
{
    delete m_text;
}

bool WybU16String::operator==(const WybU16String &other) const
{
    return *m_text == other.getString();
}

bool WybU16String::operator!=(const WybU16String &other) const
{
    return !(*this == other);
}

const char16_t *WybU16String::getString() const
{
    return m_text->c_str();
}

void WybU16String::setString(const char16_t *text)
{
    // A null text would be undefined behaviour in the copy; it stands for the empty text.
    if (!text) {
        m_text->clear();
        return;
    }
    m_text->assign(text);
}

bool WybU16String::isEmpty() const
{
    return m_text->empty();
}

unsigned long WybU16String::size() const
{
    return static_cast<unsigned long>(m_text->size());
}

} // namespace WYBSDK
