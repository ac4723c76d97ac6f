// Wide-character SDK string: one private heap text per object, never shared.
#include "wybsdk/WybWString.h"

namespace WYBSDK {

WybWString::WybWString() : m_text(new std::wstring())
{
}

WybWString::WybWString(const WybWString &other) : m_text(new std::wstring(*other.m_text))
{
}

WybWString &WybWString::operator=(const WybWString &other)
{
    if (this != &other)
        *m_text = *other.m_text;
    return *this;
}

WybWString::~WybWString()
{
    delete m_text;
}

bool WybWString::operator==(const WybWString &other) const
{
    return *m_text == other.getString();
}

bool WybWString::operator!=(const WybWString &other) const
{
    return !(*this == other);
}

const wchar_t *WybWString::getString() const
{
    return m_text->c_str();
}

void WybWString::setString(const wchar_t *text)
{
    // A null text would be undefined behaviour in the copy; it stands for the empty text.
    if (!text) {
        m_text->clear();
        return;
    }
    m_text->assign(text);
}

bool WybWString::isEmpty() const
{
    return m_text->empty();
}

} // namespace WYBSDK
