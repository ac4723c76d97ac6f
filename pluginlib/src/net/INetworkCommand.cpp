// Reply creation and outcome storing shared by both commands.
#include "net/INetworkCommand.h"

#include "net/CurlLibrary.h"

void INetworkCommand::buildReply(const RequestSetting &setting, const ProgressFunction &progress)
{
    reply.reset();
    reply = std::make_shared<Reply>(setting, curlErrorText);
    if (progress)
        reply->progress = progress;
}

void INetworkCommand::storeOutcome(Reply &target, void *curl, int result)
{
    long status = -1;
    if (CurlLibrary::get().easy_getinfo(static_cast<CURL *>(curl), CURLINFO_RESPONSE_CODE, &status)
        != CURLE_OK)
        status = -1;
    target.httpCode = status;
    if (target.handler) {
        target.handler->finish();
        // Only a completed transfer with a success status yields a finished file.
        target.handler->settle(result == CURLE_OK && status >= 200 && status < 300);
    }
    target.curlCode = result;
}
