// Wide-character text that crosses the SDK boundary; its storage is owned by the SDK.
#pragma once

#include <string>

namespace WYBSDK {

// Reentrant: distinct objects are independent; one object is used by one thread at a time.
class WybWString
{
public:
    WybWString();
    WybWString(const WybWString &other);
    WybWString &operator=(const WybWString &other);
    ~WybWString();

    bool operator==(const WybWString &other) const;
    bool operator!=(const WybWString &other) const;

    // Valid until the next change or the destruction of this object; never null.
    const wchar_t *getString() const;
    // text must not be null.
    void setString(const wchar_t *text);
    bool isEmpty() const;

private:
    std::wstring *m_text;
};

} // namespace WYBSDK
