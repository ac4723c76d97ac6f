// Asynchronous GET and POST: task thread for the transfer, checking thread for the callback.
#include "net/NetworkAsyncCommand.h"

#include "net/CurlLibrary.h"
#include "net/CurlRequestBuilder.h"
#include "net/NetConsole.h"
#include "wybplatform/Delays.h"

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

using wyb::platform::Delays;

namespace {
// A request runs on a task thread that builds the reply, performs the transfer and stores the
// outcome, while a checking thread polls that task and then calls the consumer. Both threads and
// the owner reach the reply under one lock, which is not held during the transfer, so an abort can
// get in. Aborting only raises the reply's stopped flag; polling then ends early, so the callback
// may run before the transfer has returned.
constexpr std::chrono::milliseconds kCheckInterval{100};
}

struct NetworkAsyncCommand::Impl
{
    std::thread checking;
    std::shared_future<void> task;
    std::mutex lock;
};

NetworkAsyncCommand::NetworkAsyncCommand() : d(std::make_unique<Impl>()) {}

NetworkAsyncCommand::~NetworkAsyncCommand()
{
    {
        std::lock_guard<std::mutex> guard(d->lock);
        if (reply)
            reply->stopped = true;
    }
    if (d->task.valid())
        d->task.wait();
    // Destroying a joinable std::thread ends the process, and both threads still use `d` and
    // `reply`, so the two waits must come before the resets below.
    if (d->checking.joinable())
        d->checking.join();
    d.reset();
    reply.reset();
}

void NetworkAsyncCommand::get(const RequestSetting &setting, const ProgressFunction &progress,
                              const ReplyCallback &callback)
{
    start(setting, progress, callback, false);
}

void NetworkAsyncCommand::post(const RequestSetting &setting, const ProgressFunction &progress,
                               const ReplyCallback &callback)
{
    start(setting, progress, callback, true);
}

void NetworkAsyncCommand::start(const RequestSetting &setting, const ProgressFunction &progress,
                                const ReplyCallback &callback, bool isPost)
{
    d->task = std::async(std::launch::async, [this, setting, progress, isPost] {
                  runTask(setting, progress, isPost);
              }).share();
    generateCheckingThread(callback);
}

void NetworkAsyncCommand::runTask(const RequestSetting &setting, const ProgressFunction &progress,
                                  bool isPost)
{
    // This return and the next leave `reply` null, but the task still becomes ready, so the
    // consumer is called back with a null handle.
    if (setting.url.empty()) {
        if (!isPost)
            NetConsole::line("NetworkAyncCommand get, no url, return");
        return;
    }
    if (!CurlRequestBuilder::urlAllowed(setting)) {
        NetConsole::line("NetworkAyncCommand, url not allowed, return");
        return;
    }
    CURL *curl = nullptr;
    {
        // Held while the reply is built and attached to the handle, so an abort or the checking
        // thread sees either no reply or a fully built one.
        std::lock_guard<std::mutex> guard(d->lock);
        buildReply(setting, progress);
        curl = isPost ? CurlRequestBuilder::buildSimplePostRequest(setting, reply.get())
                      : CurlRequestBuilder::buildSimpleRequest(setting, reply.get());
        if (isPost)
            CurlRequestBuilder::makeStoppableCURL(curl, reply.get());
        if (!curl) {
            if (!isPost)
                NetConsole::line("NetworkAyncCommand get, curl build fail, return");
            return;
        }
        if (!isPost)
            CurlRequestBuilder::makeStoppableCURL(curl, reply.get());
    }
    // Runs without the lock; holding it here would make abort and the polling loop wait for the
    // whole transfer.
    const CURLcode result = CurlLibrary::get().easy_perform(curl);
    if (!isPost)
        NetConsole::line("NetworkAyncCommand get, curl_easy_perform done");
    {
        std::lock_guard<std::mutex> guard(d->lock);
        if (reply)
            storeOutcome(*reply, curl, result);
    }
    CurlRequestBuilder::releaseHandle(curl);
}

void NetworkAsyncCommand::generateCheckingThread(const ReplyCallback &callback)
{
    std::shared_future<void> task = d->task;
    d->checking = std::thread([this, task, callback] {
        if (task.valid()) {
            auto status = task.wait_for(Delays::scaled(kCheckInterval));
            while (status != std::future_status::ready) {
                {
                    std::lock_guard<std::mutex> guard(d->lock);
                    // The break leaves the while loop, not just the block, so an aborted request
                    // is reported at the next poll.
                    if (reply && reply->stopped)
                        break;
                }
                status = task.wait_for(Delays::scaled(kCheckInterval));
            }
        }
        ReplyHandle current;
        {
            std::lock_guard<std::mutex> guard(d->lock);
            // Copied under the lock and passed on after its release, so the consumer's code never
            // runs with the lock held.
            current = reply;
        }
        if (callback)
            callback(current);
    });
}

void NetworkAsyncCommand::abort()
{
    std::lock_guard<std::mutex> guard(d->lock);
    if (reply)
        reply->stopped = true;
}

bool NetworkAsyncCommand::finished() const
{
    // A zero wait only polls. Before a request starts the future is invalid, and waiting on it
    // would be undefined.
    return d->task.valid()
           && d->task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
