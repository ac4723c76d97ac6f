// Outcome of one request, shared between the command and its consumer.
#pragma once

#include "net/IDataHandler.h"
#include "net/RequestSetting.h"

#include <atomic>
#include <functional>
#include <memory>

using ProgressFunction = std::function<void(long long, long long, long long, long long)>;
using ErrorTextFunction = std::function<const char *(int)>;

// The result codes are atomics so a consumer called back after an abort can read them
// while the transfer thread may still store its final values.
struct Reply
{
    Reply(const RequestSetting &setting, ErrorTextFunction errorText);

    std::unique_ptr<IDataHandler> handler;
    RequestSetting setting;
    ErrorTextFunction errorText;
    ProgressFunction progress;
    std::atomic<long> httpCode{-1};
    std::atomic<int> curlCode{-1};
    std::atomic<bool> stopped{false};
};

using ReplyHandle = std::shared_ptr<Reply>;
using ReplyCallback = std::function<void(ReplyHandle)>;

// "CURL not performed finished" for a negative code, "No error" for 0, else libcurl's text.
const char *curlErrorText(int code);
