// Base of the text-console protocols: collects console output until a prompt or a
// pattern shows up, sends a command line with retries and parses hex numbers out
// of an answer.
#pragma once

#include "protocols/CProtocol.h"

#include <cstddef>
#include <string>

// Thread-bound, like every protocol. The last-response text shared by all stream
// protocols is process-wide and unsynchronised; it is only printed.
class CStreamProtocol : public CProtocol
{
public:
    explicit CStreamProtocol(CPort *port);

    // Collects output into response until regex matches it anywhere, or, with an
    // empty regex, until the prompt shows up in a lower-cased copy of it.
    bool getResponse(std::string &response, int timeoutMs, const std::string &regex);
    // Collects output until regex matches and converts up to two captures (groups
    // 0, 1 or 2; any other count throws "not implement").
    bool getResponse(
        const std::string &regex, unsigned int *values, unsigned int groups, int timeoutMs);
    // One command and its answer, up to the try count attempts of timeout x 80 ms.
    virtual bool SendAndAcceptBytes(
        const std::string &command, std::string &response, std::string regex);

    bool parseResponse(const std::string &response, const std::string &regex, unsigned int *values);
    // values receives the address and the value, then one entry per data item; at
    // most capacity entries are written, so an answer with more items than the
    // caller made room for cannot run past its array.
    bool parseResponse(const std::string &response, const std::string &regex,
        const std::string &dataRegex, unsigned int *values, std::size_t capacity = 2);

    const std::string &prompt() const { return m_prompt; }

protected:
    // Written in lower case: it is searched in a lower-cased copy of the output.
    std::string m_prompt;
};
