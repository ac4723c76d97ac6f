/*
 * Builds, prints, compares and copies timings, converts between screen diagonals and centimetres,
 * and checks the bytes of an EDID file. The functions share no changeable state; the one shared
 * piece is the constant list of diagonals, whose order gives compareScreenSize its index.
 */
#include "pages/edid/EdidTimings.h"

#include "wybsdk/WybEDIDUtility.h"

#include <cmath>
#include <cstdint>

namespace edid {

Timing makeTiming(int width, int height, unsigned rate)
{
    Timing timing;
    timing.resolution.width = width;
    timing.resolution.height = height;
    timing.frameRate.numerator = rate;
    timing.frameRate.denominator = 1;
    return timing;
}

// Only the numerator is printed, so a rate held as 60000/1001 would read 60000HZ.
QString timingText(const Timing &timing)
{
    return QStringLiteral("%1x%2P@%3HZ (%4)")
        .arg(timing.resolution.width)
        .arg(timing.resolution.height)
        .arg(timing.frameRate.numerator)
        .arg(QStringLiteral("FPS"));
}

bool sameTiming(const Timing &a, const Timing &b)
{
    return a.resolution.width == b.resolution.width && a.resolution.height == b.resolution.height
        && a.frameRate.numerator == b.frameRate.numerator;
}

bool containsTiming(const QList<Timing> &list, const Timing &timing)
{
    for (const Timing &t : list) {
        if (sameTiming(t, timing))
            return true;
    }
    return false;
}

bool containsTiming(const TimingList &list, const Timing &timing)
{
    for (unsigned long i = 0; i < list.size(); ++i) {
        if (sameTiming(list.at(i), timing))
            return true;
    }
    return false;
}

QList<Timing> toQList(const TimingList &list)
{
    QList<Timing> out;
    for (unsigned long i = 0; i < list.size(); ++i)
        out.append(list.at(i));
    return out;
}

// Replaces what the target held; an empty source leaves it empty.
void fromQList(TimingList &target, const QList<Timing> &source)
{
    target.clear();
    for (const Timing &t : source)
        target.pushBack(t);
}

// Splits the squared diagonal by 16² : 9² (256 + 81 = 337), in whole numbers before the root. For
// 24 inches, 576 gives 437 and 138, hence 53 x 30 cm. For -1 both divisions give 0.
QList<int> inch2CentWH(int inches)
{
    const std::int32_t square = inches * inches;
    const std::uint32_t w2 = static_cast<std::uint32_t>(square) * 256u / 337u;
    const std::uint32_t h2 = static_cast<std::uint32_t>(square) * 81u / 337u;
    const int width = static_cast<int>(std::sqrt(static_cast<double>(w2)) * 2.54 + 0.5);
    const int height = static_cast<int>(std::sqrt(static_cast<double>(h2)) * 2.54 + 0.5);
    return { width, height };
}

// "53 cm" gives 53; a negative number passes through unchanged.
int parserStr2Int(const QString &text)
{
    QString rest = text;
    rest.remove(QStringLiteral(" cm"));
    bool ok = false;
    const int value = rest.toInt(&ok, 10);
    return ok ? value : 0;
}

const QList<int> &screenDiagonals()
{
    static const QList<int> diagonals { 22, 23, 24, 25, 27, 28, 29, 32, 34, 39, 42, 46, 48, 55, 64,
        -1 };
    return diagonals;
}

// Needs an exact match in both directions: 53 x 30 gives index 2 (24 inches), but 54 x 30 gives
// 15, the last entry.
int compareScreenSize(int width, int height)
{
    const QList<int> &diagonals = screenDiagonals();
    for (int i = 0; i < diagonals.size(); ++i) {
        const QList<int> size = inch2CentWH(diagonals.at(i));
        if (size.value(0) == width && size.value(1) == height)
            return i;
    }
    return diagonals.size() - 1;
}

// The checks run from size to header to checksum, and the first that fails names the problem.
// Success is an empty string, not null.
const char *edidFileProblem(const QByteArray &bytes, qint64 size)
{
    static const unsigned char header[8] = { 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00 };
    // The size is the card's own answer: one shorter than the header cannot be an EDID, and
    // comparing the header would read past the file's bytes.
    if (size < qint64(sizeof header) || bytes.size() != size)
        return "LAB_EDID_FILE_SIZE";
    if (memcmp(bytes.constData(), header, sizeof header) != 0)
        return "LAB_EDID_FILE_HEADER";
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    // A result of 0 counts as valid here.
    if (WYBSDK::Utility::validEDID(data, static_cast<int>(bytes.size())) != 0)
        return "LAB_EDID_FILE_CHECKSUM";
    return "";
}

} // namespace edid
