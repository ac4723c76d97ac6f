// UTF-8 SDK string: one private heap text per object, never shared.
#include "wybsdk/WybString.h"

namespace WYBSDK {

WybString::WybString() : m_text(new std::string())
{
}

WybString::WybString(const WybString &other) : m_text(new std::string(*other.m_text))
{
}

WybString &WybString::operator=(const WybString &other)
{
    if (this != &other)
        *m_text = *other.m_text;
    return *this;
}

WybString::~WybString()
{
    delete m_text;
}

bool WybString::operator==(const WybString &other) const
{
    return *m_text == other.getString();
}

bool WybString::operator!=(const WybString &other) const
{
    return !(*this == other);
}

const char *WybString::getString() const
{
    return m_text->c_str();
}

void WybString::setString(const char *text)
{
    // A null text would be undefined behaviour in the copy; it stands for the empty text.
    if (!text) {
        m_text->clear();
        return;
    }
    m_text->assign(text);
}

bool WybString::isEmpty() const
{
    return m_text->empty();
}

} // namespace WYBSDK
