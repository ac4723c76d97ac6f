// UTF-8 text that crosses the SDK boundary; its storage is owned by the SDK.
#pragma once

#include <string>

namespace WYBSDK {

// Reentrant: distinct objects are independent; one object is used by one thread at a time.
class WybString
{
public:
    WybString();
    WybString(const WybString &other);
    WybString &operator=(const WybString &other);
    ~WybString();

    bool operator==(const WybString &other) const;
    bool operator!=(const WybString &other) const;

    // Valid until the next change or the destruction of this object; never null.
    const char *getString() const;
    // text must not be null.
    void setString(const char *text);
    bool isEmpty() const;

private:
    std::string *m_text;
};

} // namespace WYBSDK
