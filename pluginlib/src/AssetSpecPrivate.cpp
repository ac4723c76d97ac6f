// Specification entries: parsing, platform and type tests, GPU rule, USB id filter.
#include "pluginlib/AssetSpecPrivate.h"

#include "pluginlib/VersionCodeCalc.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>

namespace Corvane {

namespace {

// Turns JSON specification entries into AssetSpec values and answers questions about them:
// platform, type, GPU fitness and the USB ids valid for a given version and region. fromJson
// builds the spec, and the other methods read from it or from raw JSON without keeping state
// between calls. The two local helpers do the detailed work: one pulls a model number out of a
// comma-separated card list for gpuReady, the other filters id lists for usbSpec. Missing or
// mistyped fields fall back to defaults instead of raising an error.
int rtxNumberOf(const QString &cardNames)
{
    // The leading greedy part makes group 1 the last four digits of the first word that has four
    // digits in a row.
    static const QRegularExpression pattern(QStringLiteral("\\b[\\w]*(\\d{4})[\\w]*\\b"));
    const QStringList names = cardNames.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &name : names) {
        if (!name.contains(QLatin1String("RTX"), Qt::CaseInsensitive))
            continue;
        const QRegularExpressionMatch match = pattern.match(name);
        // The first name containing RTX decides the result; later names are not tried when it has
        // no four-digit run.
        if (!match.hasMatch())
            return 0;
        // Group 0 is the whole word and group 1 its four digits. For "RTX 3080" the word "3080"
        // converts at once; for "RTX4090" the word fails to convert and group 1 yields 4090.
        // Asking past the last group returns an empty string, which ends the loop.
        for (int i = 0;; ++i) {
            const QString captured = match.captured(i);
            if (captured.isEmpty())
                return 0;
            bool ok = false;
            const qlonglong value = captured.toLongLong(&ok, 10);
            if (ok && value > 0 && value <= std::numeric_limits<int>::max())
                return static_cast<int>(value);
        }
    }
    return 0;
}

// Rebuilds the map from scratch, so a second call replaces the earlier ids and does not merge with
// them. An id is valid from since up to but not including retire. A bound whose code is not
// positive is ignored, and a filterVersion that is not positive switches both tests off.
void applyIds(const QJsonArray &ids, qint64 filterVersion, const QString &versionText,
              QMap<QString, AssetUsbId> *out)
{
    out->clear();
    for (const QJsonValue &value : ids) {
        const QJsonObject id = value.toObject();
        const QString sinceText = id.value(QLatin1String("since")).toString();
        const QString retireText = id.value(QLatin1String("retire")).toString();
        const qint64 since = VersionCodeCalc::calc(sinceText);
        const qint64 retire = VersionCodeCalc::calc(retireText);
        if (filterVersion > 0 && retire > 0 && filterVersion >= retire) {
            qDebug().noquote() << "bypass" << versionText << "retire" << retireText;
            continue;
        }
        if (filterVersion > 0 && since > 0 && filterVersion < since) {
            qDebug().noquote() << "bypass" << versionText << "since" << sinceText;
            continue;
        }
        AssetUsbId usb{id.value(QLatin1String("vid")).toString(),
                       id.value(QLatin1String("pid")).toString()};
        // An id needs both halves to be usable. Entries sharing a name overwrite one another, so
        // the last one that passes the filter wins.
        if (!usb.vid.isEmpty() && !usb.pid.isEmpty())
            out->insert(id.value(QLatin1String("name")).toString(), usb);
    }
}

} // namespace

// A missing assetType key leaves the default of AssetSpec in place, while a present but unknown
// text sets None. A gpuSpec that is not an object becomes an empty one, which gpuReady treats as
// no requirement.
AssetSpec AssetSpecPrivate::fromJson(const QJsonObject &entry)
{
    AssetSpec spec;
    spec.version = entry.value(QLatin1String("version")).toString();
    spec.title = entry.value(QLatin1String("title")).toString();
    spec.model = entry.value(QLatin1String("model")).toString();
    spec.platform = entry.value(QLatin1String("platform")).toString();
    const QJsonValue deps = entry.value(QLatin1String("deps"));
    if (deps.isArray())
        spec.deps = deps.toArray();
    const QJsonValue usb = entry.value(QLatin1String("usbSpec"));
    if (usb.isObject())
        spec.usbSpec = usb.toObject();
    if (entry.contains(QLatin1String("gpuSpec")))
        spec.gpuSpec = entry.value(QLatin1String("gpuSpec")).toObject();
    if (entry.contains(QLatin1String("assetType")))
        spec.assetType = toAssetType(entry.value(QLatin1String("assetType")).toString());
    return spec;
}

// Matching is exact and case-sensitive; typeToString is the reverse mapping and gives an empty
// string for None.
AssetType AssetSpecPrivate::toAssetType(const QString &text)
{
    if (text == QLatin1String("device"))
        return AssetType::Device;
    if (text == QLatin1String("plugin"))
        return AssetType::Plugin;
    if (text == QLatin1String("app"))
        return AssetType::App;
    if (text == QLatin1String("product"))
        return AssetType::Product;
    return AssetType::None;
}

// A case-sensitive substring test, so one platform text such as "mac,win" can satisfy both this
// and supportsWin.
bool AssetSpecPrivate::supportsMac(const AssetSpec &spec)
{
    return spec.platform.contains(QLatin1String("mac"));
}

bool AssetSpecPrivate::supportsWin(const AssetSpec &spec)
{
    return spec.platform.contains(QLatin1String("win"));
}

bool AssetSpecPrivate::hasDependencies(const AssetSpec &spec)
{
    return !spec.deps.isEmpty();
}

QString AssetSpecPrivate::assetType(const AssetSpec &spec)
{
    return typeToString(spec.assetType);
}

QString AssetSpecPrivate::typeToString(AssetType type)
{
    switch (type) {
    case AssetType::Device:
        return QStringLiteral("device");
    case AssetType::Plugin:
        return QStringLiteral("plugin");
    case AssetType::App:
        return QStringLiteral("app");
    case AssetType::Product:
        return QStringLiteral("product");
    default:
        return {};
    }
}

// The order of the two early exits matters: without a requirement the answer is true even when
// nothing is known about the GPU.
bool AssetSpecPrivate::gpuReady(const QJsonObject &gpuInfo, const QJsonObject &requirement)
{
    if (requirement.isEmpty())
        return true;
    if (gpuInfo.isEmpty())
        return false;

    const bool rtx = gpuInfo.contains(QLatin1String("bSupportRtx"))
                     && gpuInfo.value(QLatin1String("bSupportRtx")).toBool();
    // Both stay 0 when RTX support is not reported, so a positive rtxVersion cannot be met in that
    // case.
    int rtxNumber = 0;
    int memory = 0;
    if (rtx) {
        rtxNumber = rtxNumberOf(gpuInfo.value(QLatin1String("listDisplayCardName")).toString());
        // A value that is not finite, or whose magnitude reaches 2.0e9, counts as 0; the limit
        // keeps the cast within the range of int.
        const double ram = gpuInfo.value(QLatin1String("nvidiaRamSizeGb")).toDouble();
        // Truncation toward zero; out-of-range values are clamped instead of overflowing.
        memory = std::isfinite(ram) && std::fabs(ram) < 2.0e9 ? static_cast<int>(ram) : 0;
    }
    qDebug() << "RTX Version" << rtxNumber;
    qDebug() << "Ram Size" << memory;
    qInfo() << "GPU: rtx=" << (rtx ? "true" : "false") << rtxNumber << memory;

    // A requirement of 8 becomes 7.5, which a truncated 8 meets and a truncated 7 does not. A
    // missing ramSizeInG gives -0.5, so even 0 passes.
    const double requiredMemory = requirement.value(QLatin1String("ramSizeInG")).toDouble(0) - 0.5;
    const bool requiredRtx = requirement.value(QLatin1String("rtxRequire")).toBool(false);
    const int requiredNumber = requirement.value(QLatin1String("rtxVersion")).toInt(0);
    qInfo() << "REQ: rtx=" << (requiredRtx ? "true" : "false") << requiredNumber
            << requiredMemory;

    return rtx == requiredRtx && rtxNumber >= requiredNumber && memory >= requiredMemory;
}

AssetUsbSpec AssetSpecPrivate::usbSpec(const AssetSpec &spec, const AssetUsbFilter &filter)
{
    return usbSpec(spec.usbSpec, filter);
}

// Fills the result from the common fields first, then lets the block for the filter's region
// replace individual fields. Fields the regional block leaves out keep their common value.
AssetUsbSpec AssetSpecPrivate::usbSpec(const QJsonObject &object, const AssetUsbFilter &filter)
{
    AssetUsbSpec result;
    const qint64 version = VersionCodeCalc::calc(filter.version);
    result.name = object.value(QLatin1String("name")).toString();
    if (object.value(QLatin1String("ids")).isArray())
        applyIds(object.value(QLatin1String("ids")).toArray(), version, filter.version,
                 &result.ids);
    result.autoHidden = object.value(QLatin1String("autoHidden")).toBool(false);
    result.cdcEnabled = object.value(QLatin1String("cdcEnabled")).toBool(false);

    // The region is lowered before the lookup, so regional keys in the JSON have to be lower case
    // to be found.
    const QString region = filter.region.toLower();
    if (!region.isEmpty() && object.value(region).isObject()) {
        const QJsonObject override = object.value(region).toObject();
        if (override.contains(QLatin1String("name")))
            result.name = override.value(QLatin1String("name")).toString();
        // The regional list goes through the same version filter and replaces the common ids
        // completely, even if no entry survives. Without an ids array the common ids stay.
        if (override.value(QLatin1String("ids")).isArray())
            applyIds(override.value(QLatin1String("ids")).toArray(), version, filter.version,
                     &result.ids);
        if (override.contains(QLatin1String("autoHidden")))
            result.autoHidden = override.value(QLatin1String("autoHidden")).toBool();
        if (override.contains(QLatin1String("cdcEnabled")))
            result.cdcEnabled = override.value(QLatin1String("cdcEnabled")).toBool();
    }
    return result;
}

} // namespace Corvane
