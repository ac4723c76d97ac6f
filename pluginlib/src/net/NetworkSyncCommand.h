// Performs a GET or form POST on the caller's thread.
#pragma once

#include "net/INetworkCommand.h"

// Thread-bound: use from one thread; get and post block until the transfer ends.
// The reply callback is not called; read `reply` after the call.
class NetworkSyncCommand : public INetworkCommand
{
public:
    void get(const RequestSetting &setting, const ProgressFunction &progress,
             const ReplyCallback &callback) override;
    void post(const RequestSetting &setting, const ProgressFunction &progress,
              const ReplyCallback &callback) override;

private:
    void perform(const RequestSetting &setting, bool isPost);
};
