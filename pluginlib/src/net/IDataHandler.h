// Collector of a response body (memory or file).
#pragma once

#include <string>

// A handler belongs to one reply; handleData runs on the transfer's thread.
class IDataHandler
{
public:
    virtual ~IDataHandler() = default;
    virtual void finish() = 0;
    virtual std::wstring getResponse() = 0;
    virtual const char *getData() = 0;
    virtual void handleDataImpl(const void *data, unsigned long size, unsigned long count) = 0;
    // Called once after finish(): whether the transfer delivered the whole body. A file
    // handler keeps its file only then.
    virtual void settle(bool complete) {}

    // Never stops a transfer: always reports the chunk as taken.
    unsigned long handleData(const void *data, unsigned long size, unsigned long count)
    {
        handleDataImpl(data, size, count);
        return size * count;
    }
};
