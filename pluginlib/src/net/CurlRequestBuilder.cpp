// libcurl handles: URL, redirects, body collection, headers, form body and stop hook.
#include "net/CurlRequestBuilder.h"

#include "net/CurlLibrary.h"
#include "net/NetConsole.h"
#include "pluginlib/ServiceConfig.h"
#include "wybplatform/Delays.h"

#include <QString>
#include <algorithm>
#include <mutex>

namespace {

// Prepares libcurl easy handles for a caller to perform. buildSimpleRequest sets the URL,
// protocols, time limits and body target; buildSimplePostRequest adds a body on top, and
// makeStoppableCURL connects the Reply's stop flag. The handle keeps a plain pointer to the Reply,
// which must therefore outlive the transfer. The builders do not consult urlAllowed, so that check
// belongs to the caller.
constexpr long kConnectTimeoutMs = 15000;
constexpr long kLowSpeedBytesPerSecond = 1;
constexpr int kLowSpeedWindowMs = 60000;

// The window shrinks with the system's time scale so that tests need not wait a minute.
long lowSpeedSeconds()
{
    // libcurl takes whole seconds here and 0 would switch the check off, hence the floor of 1.
    // Unscaled, 60000 ms gives 60; a window scaled to 500 ms divides to 0 and is raised to 1.
    return std::max(
        1L, static_cast<long>(wyb::platform::Delays::scaledMs(kLowSpeedWindowMs) / 1000));
}

void initialiseCurlOnce()
{
    static std::once_flag once;
    // Threads that race on the first request wait here until the global setup has finished.
    std::call_once(once, [] { CurlLibrary::get().global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl aborts a transfer when this returns anything but size * count, so without a handler the
// bytes are reported as consumed.
size_t writeToReply(char *data, size_t size, size_t count, void *user)
{
    auto *reply = static_cast<Reply *>(user);
    if (!reply->handler)
        return size * count;
    return reply->handler->handleData(data, size, count);
}

// Without a write function libcurl would print the body to standard output.
size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// A non-zero return makes libcurl abort the transfer, which is how a set stop flag takes effect.
int progressOfReply(void *user, curl_off_t downloadTotal, curl_off_t downloaded,
                    curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto *reply = static_cast<Reply *>(user);
    if (reply->stopped.load())
        return 1;
    if (reply->progress)
        reply->progress(downloadTotal, downloaded, uploadTotal, uploaded);
    return 0;
}

} // namespace

bool CurlRequestBuilder::urlAllowed(const RequestSetting &setting)
{
    return Corvane::ServiceConfig::isAllowedUrl(QString::fromStdString(setting.url));
}

CURL *CurlRequestBuilder::buildSimpleRequest(const RequestSetting &setting, Reply *reply)
{
    initialiseCurlOnce();
    CURL *curl = CurlLibrary::get().easy_init();
    if (!curl)
        return nullptr;
    CurlLibrary::get().easy_setopt(curl, CURLOPT_URL, setting.url.c_str());
    CurlLibrary::get().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Redirects may not leave TLS: an https request only follows https locations.
    const bool plain = setting.url.rfind("http://", 0) == 0;
    CurlLibrary::get().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, plain ? "http,https" : "https");
    CurlLibrary::get().easy_setopt(
        curl, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
    // Keeps libcurl from using signals for its timeouts, which do not mix with requests on several
    // threads.
    CurlLibrary::get().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A server that accepts and never answers must not hold the request, its thread and the
    // next check for ever: bound the connect, and give up on a transfer that moves less than
    // a slow mobile link would for a whole minute.
    CurlLibrary::get().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    CurlLibrary::get().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    CurlLibrary::get().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds());
    if (reply) {
        CurlLibrary::get().easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToReply);
        CurlLibrary::get().easy_setopt(curl, CURLOPT_WRITEDATA, reply);
    } else {
        NetConsole::line("buildSimpleRequest, no reply");
        CurlLibrary::get().easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    }
    if (!setting.headers.empty()) {
        curl_slist *list = nullptr;
        for (const std::string &header : setting.headers)
            list = CurlLibrary::get().slist_append(list, header.c_str());
        CurlLibrary::get().easy_setopt(curl, CURLOPT_HTTPHEADER, list);
        // libcurl does not copy the header list, so it has to live as long as the handle; the
        // private pointer lets releaseHandle find it.
        CurlLibrary::get().easy_setopt(curl, CURLOPT_PRIVATE, list);
    }
    return curl;
}

// Type 1 sends postData as it is; other types join the fields as they stand, so a=1 and b=2 become
// a=1&b=2. Missing data is only logged, and an empty body is posted.
CURL *CurlRequestBuilder::buildSimplePostRequest(const RequestSetting &setting, Reply *reply)
{
    const bool noData = (setting.postType == 1 && setting.postData.empty())
                        || (setting.postType != 1 && setting.formFields.empty());
    if (noData)
        NetConsole::line("buildSimplePostRequest, no data");
    CURL *curl = buildSimpleRequest(setting, reply);
    if (!curl)
        return nullptr;
    std::string body;
    if (setting.postType == 1) {
        body = setting.postData;
    } else {
        for (const auto &[name, value] : setting.formFields) {
            if (!body.empty())
                body += '&';
            body += name;
            body += '=';
            body += value;
        }
    }
    CurlLibrary::get().easy_setopt(curl, CURLOPT_POST, 1L);
    // The size must be set before the copy: libcurl then copies that many bytes instead of
    // stopping at the first zero byte. A copy is needed because body is gone after the return.
    CurlLibrary::get().easy_setopt(
        curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    CurlLibrary::get().easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return curl;
}

CURL *CurlRequestBuilder::makeStoppableCURL(CURL *curl, Reply *reply)
{
    if (!curl) {
        NetConsole::line("makeStoppableCURL, no curl");
        return curl;
    }
    if (!reply) {
        NetConsole::line("makeStoppableCURL, no reply");
        return curl;
    }
    // Progress is off by default, and libcurl would then never call the function set below.
    CurlLibrary::get().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CurlLibrary::get().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressOfReply);
    CurlLibrary::get().easy_setopt(curl, CURLOPT_XFERINFODATA, reply);
    return curl;
}

void CurlRequestBuilder::releaseHandle(CURL *curl)
{
    if (!curl)
        return;
    // The list pointer is read while the handle still exists and freed after it. It is null for a
    // request without headers, which slist_free_all accepts.
    char *privateData = nullptr;
    CurlLibrary::get().easy_getinfo(curl, CURLINFO_PRIVATE, &privateData);
    CurlLibrary::get().easy_cleanup(curl);
    CurlLibrary::get().slist_free_all(reinterpret_cast<curl_slist *>(privateData));
}
