// Reading answers out of the "Label: value" texts the platform layer produces.
#pragma once

#include <QString>

namespace Corvane {

// Stateless; reentrant.
class PlatformInfoText
{
public:
    // The text after the first marker up to the next line break (or the end); the whole
    // text when the marker does not occur.
    static QString valueAfter(const QString &text, const QString &marker);
    // Whole gibibytes, rounded half up, of a byte count; -1.0 when the text is no number.
    static double memoryGiB(const QString &bytesText);
};

} // namespace Corvane
