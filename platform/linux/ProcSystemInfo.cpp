// Reads processor, memory, DMI, DRM and power-supply facts and words them as
// "Label: value" reports.
#include "linux/ProcSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace wyb::platform {

namespace {

// Answers questions about the machine by reading small text files below one root and picking
// single values out of them. Every read goes through path(), and all but the PCI name lookup
// through readText(), which yields an empty string for a file that cannot be opened. The getters
// pass that emptiness on, and the two reports leave out lines they have no value for. Nothing is
// cached, so each call sees the current files, and only the root is shared between calls.
constexpr qint64 kMaxTextFile = 4 * 1024 * 1024;
constexpr qint64 kTextChunk = 64 * 1024;

// Names a vendor when no PCI database lists it. The id must be lowercase hex without "0x", as
// gpuNames() prepares it; others come out as "Vendor 0x" plus the id.
QString vendorFallback(const QString &vendorId)
{
    if (vendorId == QLatin1String("10de"))
        return QStringLiteral("NVIDIA");
    if (vendorId == QLatin1String("1002"))
        return QStringLiteral("AMD");
    if (vendorId == QLatin1String("8086"))
        return QStringLiteral("Intel");
    return QStringLiteral("Vendor 0x") + vendorId;
}

} // namespace

ProcSystemInfo::ProcSystemInfo(QString root)
    : m_root(std::move(root))
{
    // path() simply joins strings, so the root must end in a slash and relative paths must not
    // begin with one. An empty root becomes "/".
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root.append(QLatin1Char('/'));
}

QString ProcSystemInfo::path(const QString &relative) const
{
    return m_root + relative;
}

// Returns at most kMaxTextFile bytes and cuts longer files there without a sign. An empty result
// can mean a missing file or an empty one.
QString ProcSystemInfo::readText(const QString &relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc and /sys report no size, so one read of the limit would reserve all of
    // it for a few kilobytes of text; chunks take what is there.
    QByteArray data;
    while (data.size() < kMaxTextFile) {
        const QByteArray chunk = file.read(std::min(kTextChunk, kMaxTextFile - data.size()));
        if (chunk.isEmpty())
            break;
        data += chunk;
    }
    return QString::fromUtf8(data);
}

// Returns the value of the first line whose trimmed label matches exactly. On machines with
// several processors the labels repeat, so this is the first processor's value. Only the first
// colon separates, so later ones stay in the value.
QString ProcSystemInfo::cpuInfoValue(const QString &label) const
{
    const QStringList lines = readText(QStringLiteral("proc/cpuinfo")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == label)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QString ProcSystemInfo::cpuBrand() const
{
    return cpuInfoValue(QStringLiteral("model name"));
}

QString ProcSystemInfo::cpuArch() const
{
    const QString arch = readText(QStringLiteral("proc/sys/kernel/arch")).trimmed();
    // The running system's architecture is used only for the real root; under another root a
    // missing file gives an empty string instead of a fact about the host.
    return arch.isEmpty() && m_root == QLatin1String("/") ? QSysInfo::currentCpuArchitecture()
                                                          : arch;
}

// Converts the kB figure to a decimal string of bytes: "MemTotal: 16384256 kB" gives
// "16777478144".
QString ProcSystemInfo::memoryBytes() const
{
    const QStringList lines = readText(QStringLiteral("proc/meminfo")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("MemTotal:")))
            continue;
        static const QRegularExpression number(QStringLiteral("(\\d+)\\s*kB"));
        const QRegularExpressionMatch match = number.match(line);
        bool ok = false;
        const qint64 kib = match.captured(1).toLongLong(&ok);
        // The bound keeps the multiplication by 1024 below 2^60, well inside qint64.
        if (ok && kib >= 0 && kib < (qint64(1) << 50))
            return QString::number(kib * 1024);
    }
    return {};
}

// Scans pci.ids text, where a vendor line starts at column 0, its devices follow with one tab and
// subsystems with two. Ids are matched as text up to the two blanks after them, so both must be
// lowercase and without "0x". A second database is tried only if the first is absent or lacks the
// vendor.
QString ProcSystemInfo::pciName(const QString &vendor, const QString &device) const
{
    for (const QString &database :
        { QStringLiteral("usr/share/misc/pci.ids"), QStringLiteral("usr/share/hwdata/pci.ids") }) {
        QFile file(path(database));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString vendorName;
        while (!file.atEnd()) {
            const QByteArray raw = file.readLine();
            if (raw.startsWith('#') || raw.trimmed().isEmpty())
                continue;
            const QString line = QString::fromUtf8(raw).chopped(raw.endsWith('\n') ? 1 : 0);
            if (!line.startsWith(QLatin1Char('\t'))) {
                // The next unindented line ends the found vendor's block. Reading on would match
                // the same device id under another vendor.
                if (!vendorName.isEmpty())
                    break;
                if (line.startsWith(vendor + QLatin1String("  ")))
                    vendorName = line.mid(vendor.size() + 2).trimmed();
                continue;
            }
            if (vendorName.isEmpty() || line.startsWith(QLatin1String("\t\t")))
                continue;
            // Skips the tab, the id and two blanks: for a four-digit id the name starts at index
            // 7.
            if (line.mid(1).startsWith(device + QLatin1String("  ")))
                return vendorName + QLatin1Char(' ') + line.mid(1 + device.size() + 2).trimmed();
        }
        // The vendor is known but the device is not, so the name keeps the raw device id.
        if (!vendorName.isEmpty())
            return vendorName + QLatin1String(" device 0x") + device;
    }
    return vendorFallback(vendor) + QLatin1String(" device 0x") + device;
}

QStringList ProcSystemInfo::gpuNames() const
{
    QStringList names;
    const QDir drm(path(QStringLiteral("sys/class/drm")));
    // Connector entries such as "card0-HDMI-A-1" sit beside the cards; the anchors keep them from
    // being counted as further GPUs.
    static const QRegularExpression card(QStringLiteral("^card\\d+$"));
    QStringList cards = drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    // Gives a stable order, but by text: "card10" comes before "card2".
    cards.sort();
    for (const QString &entry : cards) {
        if (!card.match(entry).hasMatch())
            continue;
        const QString base = QStringLiteral("sys/class/drm/") + entry + QLatin1String("/device/");
        QString vendor = readText(base + QLatin1String("vendor")).trimmed().toLower();
        QString device = readText(base + QLatin1String("device")).trimmed().toLower();
        // sysfs writes ids as "0x10de" while the database and vendorFallback() use "10de".
        if (vendor.startsWith(QLatin1String("0x")))
            vendor = vendor.mid(2);
        if (device.startsWith(QLatin1String("0x")))
            device = device.mid(2);
        // A card whose device has no vendor attribute cannot be looked up and is left out.
        if (vendor.isEmpty())
            continue;
        names.append(pciName(vendor, device));
    }
    return names;
}

// Looks at the type attribute of each supply, since mains adapters are listed in the same
// directory. A missing directory gives an empty list and so false.
bool ProcSystemInfo::hasBattery() const
{
    const QDir supplies(path(QStringLiteral("sys/class/power_supply")));
    for (const QString &entry :
        supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString type
            = readText(QStringLiteral("sys/class/power_supply/") + entry + QLatin1String("/type"))
                  .trimmed();
        if (type == QLatin1String("Battery"))
            return true;
    }
    return false;
}

QString ProcSystemInfo::osPrettyName() const
{
    const QStringList lines = readText(QStringLiteral("etc/os-release")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("PRETTY_NAME=")))
            continue;
        // Twelve is the length of "PRETTY_NAME=". A value that opens with a quote loses its first
        // and last characters, so "Arch Linux" in quotes comes out bare.
        QString value = line.mid(12).trimmed();
        if (value.size() >= 2
            && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Prefers the product name and falls back to the board name when the first is missing or blank.
QString ProcSystemInfo::modelIdentifier() const
{
    for (const QString &key : { QStringLiteral("product_name"), QStringLiteral("board_name") }) {
        const QString value = readText(QStringLiteral("sys/class/dmi/id/") + key).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// Takes the maximum frequency of cpu0 in kHz, so 4700000 gives "4.70 GHz". Without that file it
// uses the "cpu MHz" line, where 2400.000 gives "2.40 GHz"; that figure may be the current clock,
// not the maximum.
QString ProcSystemInfo::processorSpeed() const
{
    bool ok = false;
    const qint64 khz
        = readText(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))
              .trimmed()
              .toLongLong(&ok);
    if (ok && khz > 0)
        return QString::number(khz / 1000000.0, 'f', 2) + QLatin1String(" GHz");
    const double mhz = cpuInfoValue(QStringLiteral("cpu MHz")).toDouble(&ok);
    if (ok && mhz > 0)
        return QString::number(mhz / 1000.0, 'f', 2) + QLatin1String(" GHz");
    return {};
}

QString ProcSystemInfo::hardwareReport() const
{
    QString report;
    const QString model = modelIdentifier();
    if (!model.isEmpty())
        report += QLatin1String("Model Identifier: ") + model + QLatin1Char('\n');
    const QString brand = cpuBrand();
    if (!brand.isEmpty())
        report += QLatin1String("Processor Name: ") + brand + QLatin1Char('\n');
    const QString speed = processorSpeed();
    if (!speed.isEmpty())
        report += QLatin1String("Processor Speed: ") + speed + QLatin1Char('\n');
    bool ok = false;
    const qint64 bytes = memoryBytes().toLongLong(&ok);
    if (ok && bytes > 0) {
        // Adding half a GiB before the shift rounds to the nearest. The kernel reports somewhat
        // less than the installed memory: 16777478144 bytes is about 15.6 GiB and prints as 16.
        const qint64 gib = (bytes + (qint64(1) << 29)) >> 30;
        report += QLatin1String("Memory: ") + QString::number(gib) + QLatin1String(" GB\n");
    }
    return report;
}

// Writes one line per GPU, in the order of gpuNames(); with no GPU the report is empty.
QString ProcSystemInfo::displaysReport() const
{
    QString report;
    for (const QString &name : gpuNames())
        report += QLatin1String("Chipset Model: ") + name + QLatin1Char('\n');
    return report;
}

} // namespace wyb::platform
