// A protocol over a byte-addressed register memory that records every access and
// fails the accesses a test marks.
#pragma once

#include "ports/CPort.h"
#include "protocols/CProtocol.h"

#include <map>
#include <set>
#include <vector>

// Gives register tests an in-memory chip. OpenPort is a port that accepts writes and delivers no
// data, while MemoryProtocol needs no port and serves reads and writes from a map of single bytes.
// Accesses are logged with their outcome in mind: a test marks start addresses as failing, runs
// the code under test, then compares the log and the memory with what it expects. Words are laid
// out with the highest byte first.
class OpenPort : public CPort
{
public:
    OpenPort() { m_open = true; }
    bool open() override { return m_open = true; }
    bool close() override
    {
        m_open = false;
        return true;
    }
    int read(unsigned char *, unsigned int) override { return 0; }
    int write(const unsigned char *, unsigned int length) override { return int(length); }
};

class MemoryProtocol : public CProtocol
{
public:
    struct Access
    {
        bool write;
        unsigned int address;
        unsigned int length;
        int mode;
        // The bytes read or offered for writing; empty for a read that failed.
        std::vector<unsigned char> bytes;
    };

    MemoryProtocol()
        : CProtocol(nullptr)
    {
        // A name is needed before parameters are set, since setParam() throws on a protocol
        // without one.
        m_name = "ROS";
    }

    bool readBytes(
        unsigned int address, unsigned char *buffer, unsigned int length, OPT_Mode mode) override
    {
        Access a { false, address, length, int(mode), {} };
        // Only the start address is compared. A burst that begins earlier and runs across a marked
        // address succeeds. The failed read leaves the caller's buffer untouched, so filler values
        // found there come from the code under test.
        if (failReads.count(address) || failAll) {
            log.push_back(a);
            return false;
        }
        // An address that was not written before reads as 0 and gains an entry in the map.
        for (unsigned int i = 0; i < length; ++i)
            buffer[i] = memory[address + i];
        a.bytes.assign(buffer, buffer + length);
        log.push_back(a);
        return true;
    }
    bool writeBytes(
        unsigned int address, unsigned char *data, unsigned int length, OPT_Mode mode) override
    {
        // Logged before the failure check, so a refused write appears with its bytes although the
        // memory keeps its old content.
        log.push_back({ true, address, length, int(mode), { data, data + length } });
        if (failWrites.count(address) || failAll)
            return false;
        for (unsigned int i = 0; i < length; ++i)
            memory[address + i] = data[i];
        return true;
    }
    bool stop(bool) override
    {
        ++stops;
        // The answer also becomes the stopped state, so a refused stop leaves the protocol
        // running.
        m_stopped = stopAnswers;
        return m_stopped;
    }
    bool run() override
    {
        ++runs;
        m_stopped = false;
        return true;
    }

    void setWord(unsigned int address, unsigned int v)
    {
        // The shift goes 24, 16, 8, 0, so 0x12345678 is stored as 12 34 56 78 from the given
        // address upwards. This bypasses both the log and the failure marks.
        for (int i = 0; i < 4; ++i)
            memory[address + unsigned(i)] = (unsigned char)(v >> (24 - 8 * i));
    }
    // Reads the word back without a log entry, so checking a value does not disturb the counts. It
    // cannot be const, because looking up a missing byte inserts it.
    unsigned int word(unsigned int address)
    {
        unsigned int v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | memory[address + unsigned(i)];
        return v;
    }
    // Returns copies in the order of the calls, refused writes included.
    std::vector<Access> writes() const
    {
        std::vector<Access> out;
        for (const Access &a : log)
            if (a.write)
                out.push_back(a);
        return out;
    }

    std::map<unsigned int, unsigned char> memory;
    // Start addresses whose accesses fail; failAll overrides both sets.
    std::set<unsigned int> failReads, failWrites;
    bool failAll = false;
    bool stopAnswers = true;
    int stops = 0;
    int runs = 0;
    std::vector<Access> log;
};
