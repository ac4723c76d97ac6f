// The one rule that turns a dotted firmware version into a comparable number.
#pragma once

#include <QString>

// Reentrant: a pure function.
class VersionNumber
{
public:
    // a.b.c.d counts as a*1000000 + b*10000 + c*100 + d, a.b.c as a*10000 + b*100 + c, any
    // other number of parts as 0; an unreadable part counts 0. Parts are not limited to two
    // digits, so a part of 100 or more carries into the group to its left. The sum is taken
    // in 64 bits and its low 32 bits are the result, so huge parts wrap instead of overflowing.
    static int versionToVerionNumber(const QString &version);
};
