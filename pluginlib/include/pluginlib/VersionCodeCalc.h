// Turns a dotted version text into one integer that orders versions (8 bits a place).
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace Corvane {

// Stateless; reentrant.
class VersionCodeCalc
{
public:
    static int64_t calc(const QString &version);
    static int64_t calc(std::string version);
    static int64_t calc(const char *version);
};

} // namespace Corvane
