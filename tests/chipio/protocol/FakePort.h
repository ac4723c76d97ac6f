// Scripted port for protocol tests: records writes, hands out queued replies.
#pragma once

#include "ports/CPort.h"

#include <algorithm>
#include <deque>
#include <vector>

// Stands in for a chip on a port: a test queues replies, the protocol under test writes, and each
// full write moves one reply to the bytes that can be read. The plain calls and their extra
// variants run through the same write() and read(), so the three channels share one script. Calls
// are recorded in public lists that tests inspect and clear, and two switches make writes fail.
class FakePort : public CPort
{
public:
    FakePort() { m_open = true; }
    bool open() override { return m_open = true; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    int read(unsigned char *buffer, unsigned int length) override
    {
        // Counted before the checks, so polls that return nothing are included.
        ++reads;
        if (!m_open || pending.empty())
            return 0;
        std::vector<unsigned char> &front = pending.front();
        // One read does not cross into the next reply. With 5 bytes at the front, a read of 4
        // returns 4 and the following read returns 1, even if another reply waits behind it.
        const unsigned int n = std::min<unsigned int>(length, unsigned(front.size()));
        std::copy(front.begin(), front.begin() + n, buffer);
        front.erase(front.begin(), front.begin() + n);
        if (front.empty())
            pending.pop_front();
        return int(n);
    }
    int write(const unsigned char *data, unsigned int length) override
    {
        // Recorded before the failure switches are looked at, so a short write is in the list too.
        writes.emplace_back(data, data + length);
        // The limit is compared with the current size of the list, so clearing the list restarts
        // the count. The write that reaches the limit still reports its full length; later reads
        // return 0 because the port is closed.
        if (closeAfterWrites >= 0 && int(writes.size()) >= closeAfterWrites)
            m_open = false;
        // A short write returns before the hand-over below, so it releases no reply.
        if (shortWrite)
            return int(length) - 1;
        // Each write is answered with the next scripted reply, as a chip would.
        if (!replies.empty()) {
            pending.push_back(replies.front());
            replies.pop_front();
        }
        return int(length);
    }
    int extraWrite(const unsigned char *data, unsigned int length) override
    {
        // The data goes into this list and, through write(), into the common one, which also
        // releases the reply.
        extraWrites.emplace_back(data, data + length);
        return write(data, length) ? int(length) : 0;
    }
    int extraRead(unsigned char *buffer, unsigned int length) override { return read(buffer, length); }
    int extraI2CWrite(const unsigned char *data, unsigned int length) override
    {
        return extraWrite(data, length);
    }
    int extraI2CRead(unsigned char *buffer, unsigned int length) override
    {
        return read(buffer, length);
    }
    void purgeBuffer(PurgeMode mode) override { purges.push_back(mode); }

    std::deque<std::vector<unsigned char>> replies;
    // Bytes ready to be read. A test may fill this directly to offer data that no write has asked
    // for.
    std::deque<std::vector<unsigned char>> pending;
    std::vector<std::vector<unsigned char>> writes;
    std::vector<std::vector<unsigned char>> extraWrites;
    std::vector<PurgeMode> purges;
    int reads = 0;
    // A negative value turns the limit off.
    int closeAfterWrites = -1;
    bool shortWrite = false;
};
