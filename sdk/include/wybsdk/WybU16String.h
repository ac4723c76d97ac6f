// UTF-16 text that crosses the SDK boundary; its storage is owned by the SDK.
#pragma once

#include <string>

namespace WYBSDK {

// Reentrant: distinct objects are independent; one object is used by one thread at a time.
class WybU16String
{
public:
    WybU16String();
    WybU16String(const WybU16String &other);
    WybU16String &operator=(const WybU16String &other);
    ~WybU16String();

    bool operator==(const WybU16String &other) const;
    bool operator!=(const WybU16String &other) const;

    // Valid until the next change or the destruction of this object; never null.
    const char16_t *getString() const;
    // text must not be null.
    void setString(const char16_t *text);
    bool isEmpty() const;
    // Number of UTF-16 code units.
    unsigned long size() const;

private:
    std::u16string *m_text;
};

} // namespace WYBSDK
