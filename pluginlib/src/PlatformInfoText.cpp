// Marker lookup and memory rounding for the platform information collector.
#include "PlatformInfoText.h"

#include <cmath>
#include <limits>

namespace Corvane {

// Cuts single values out of labelled report text and turns byte counts into whole gibibytes. Both
// methods signal a miss through the result: the unchanged text or -1.0.
QString PlatformInfoText::valueAfter(const QString &text, const QString &marker)
{
    const int at = text.indexOf(marker);
    if (at < 0)
        return text;
    const int start = at + marker.size();
    const int end = text.indexOf(QLatin1Char('\n'), start);
    // No line break after the value means it runs to the end of the text.
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

double PlatformInfoText::memoryGiB(const QString &bytesText)
{
    bool ok = false;
    const double bytes = bytesText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(bytes))
        return -1.0;
    // The cast below drops the fraction, so adding 0.5 first rounds: 15.6 becomes 16.1 and then
    // 16.
    const double gib = bytes / 1024.0 / 1024.0 / 1024.0 + 0.5;
    // Must precede the cast, because converting a double outside the int range is undefined.
    if (gib >= std::numeric_limits<int>::max() || gib <= std::numeric_limits<int>::min())
        return -1.0;
    return static_cast<double>(static_cast<int>(gib));
}

} // namespace Corvane
