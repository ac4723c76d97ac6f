// Blocking GET and POST.
#include "net/NetworkSyncCommand.h"

#include "net/CurlLibrary.h"
#include "net/CurlRequestBuilder.h"
#include "net/NetConsole.h"

// Runs the whole request inside the call: `perform` builds a new reply and a handle from the
// setting, transfers, stores the outcome and releases the handle. The progress function and the
// callback are ignored.
void NetworkSyncCommand::get(const RequestSetting &setting, const ProgressFunction &,
                             const ReplyCallback &)
{
    perform(setting, false);
}

void NetworkSyncCommand::post(const RequestSetting &setting, const ProgressFunction &,
                              const ReplyCallback &)
{
    perform(setting, true);
}

void NetworkSyncCommand::perform(const RequestSetting &setting, bool isPost)
{
    // Both early returns come before buildReply, so `reply` keeps what it held before, null on a
    // first call.
    if (setting.url.empty())
        return;
    if (!CurlRequestBuilder::urlAllowed(setting)) {
        NetConsole::line("NetworkSyncCommand, url not allowed, return");
        return;
    }
    buildReply(setting, {});
    CURL *curl = isPost ? CurlRequestBuilder::buildSimplePostRequest(setting, reply.get())
                        : CurlRequestBuilder::buildSimpleRequest(setting, reply.get());
    if (!curl)
        return;
    const CURLcode result = CurlLibrary::get().easy_perform(curl);
    if (reply)
        storeOutcome(*reply, curl, result);
    CurlRequestBuilder::releaseHandle(curl);
}
