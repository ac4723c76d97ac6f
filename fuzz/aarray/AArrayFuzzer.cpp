// Parses arbitrary text as the array text form and as JSON, then prints and re-encodes it.
#include "chips/AArray.h"
#include "chips/Json.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    // Includes would read files of the fuzzing machine; the form's other rules are what counts.
    if (text.find("include") != std::string::npos)
        return 0;
    {
        std::istringstream in(text);
        std::ostringstream messages;
        AArray a;
        a.parse(in, &messages, 1);
        std::ostringstream out;
        out << a;
        json_encode(a);
    }
    {
        const AArray j = json_decode(QString::fromUtf8(text.data(), int(size)));
        std::ostringstream out;
        out << j;
        json_encode(j);
    }
    return 0;
}
