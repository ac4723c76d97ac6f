// Feeds arbitrary console text to the stream protocol's answer parser.
#include "protocols/CStreamProtocol.h"

#include <cstdint>
#include <string>

namespace {

// Makes the stream protocol's answer parser callable without a device: Parser passes a null
// pointer to its base and fails each byte read and write. The entry point then runs the same text
// through two forms of parseResponse.
class Parser : public CStreamProtocol
{
public:
    Parser() : CStreamProtocol(nullptr) { m_name = "ROS"; }
    bool readBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override { return false; }
    bool writeBytes(unsigned int, unsigned char *, unsigned int, OPT_Mode) override
    {
        return false;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Parser parser;
    const std::string text(reinterpret_cast<const char *>(data), size);
    unsigned int values[6] = {};
    parser.parseResponse(text, R"(.*?p\s+([xX0-9A-Fa-f]{8,10})\s+([xX0-9A-Fa-f]{8,10}))",
                         values);
    // The last argument matches the six slots of values.
    parser.parseResponse(text, R"(d\s+(\w+)\s+(\w+))", R"(\s+(\w+))", values, 6);
    return 0;
}
