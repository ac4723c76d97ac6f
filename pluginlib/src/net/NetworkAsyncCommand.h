// Performs a GET or form POST on a task thread; a checking thread calls the consumer back.
#pragma once

#include "net/INetworkCommand.h"

#include <memory>

// get/post, abort, finished and the destructor run on the owner's thread; the reply
// callback runs once per request on the command's checking thread. One request per
// command object. The destructor stops the transfer and waits for both threads; it
// must not run inside the command's own callback.
class NetworkAsyncCommand : public INetworkCommand
{
public:
    NetworkAsyncCommand();
    ~NetworkAsyncCommand() override;

    void get(const RequestSetting &setting, const ProgressFunction &progress,
             const ReplyCallback &callback) override;
    void post(const RequestSetting &setting, const ProgressFunction &progress,
              const ReplyCallback &callback) override;
    void abort();
    bool finished() const;

private:
    struct Impl;
    void start(const RequestSetting &setting, const ProgressFunction &progress,
               const ReplyCallback &callback, bool isPost);
    void runTask(const RequestSetting &setting, const ProgressFunction &progress, bool isPost);
    void generateCheckingThread(const ReplyCallback &callback);

    std::unique_ptr<Impl> d;
};
