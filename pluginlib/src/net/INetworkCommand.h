// Base of the HTTP layer's commands: holds the current reply.
#pragma once

#include "net/Reply.h"

// A command carries one request at a time; see the concrete commands for threading.
class INetworkCommand
{
public:
    virtual ~INetworkCommand() = default;
    virtual void get(const RequestSetting &setting, const ProgressFunction &progress,
                     const ReplyCallback &callback) = 0;
    virtual void post(const RequestSetting &setting, const ProgressFunction &progress,
                      const ReplyCallback &callback) = 0;

    ReplyHandle reply;

protected:
    void buildReply(const RequestSetting &setting, const ProgressFunction &progress);
    // Stores the outcome of a performed transfer in the reply and settles its handler.
    static void storeOutcome(Reply &target, void *curl, int result);
};
