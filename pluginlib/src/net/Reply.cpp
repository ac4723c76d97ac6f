// Reply construction and the transfer error texts.
#include "net/Reply.h"

#include "net/CurlLibrary.h"
#include "net/FileHandler.h"
#include "net/StringHandler.h"

// A reply picks its body collector once, when built: a file if a download folder is set, otherwise
// memory. curlErrorText answers negative codes itself, such as the initial -1, since libcurl has
// no text for them.
Reply::Reply(const RequestSetting &requestSetting, ErrorTextFunction errorTextFunction)
    : setting(requestSetting), errorText(std::move(errorTextFunction))
{
    if (setting.downloadFolder.empty())
        handler = std::make_unique<StringHandler>();
    else
        handler = std::make_unique<FileHandler>(setting);
}

const char *curlErrorText(int code)
{
    if (code < 0)
        return "CURL not performed finished";
    if (code == 0)
        return "No error";
    return CurlLibrary::get().easy_strerror(static_cast<CURLcode>(code));
}
