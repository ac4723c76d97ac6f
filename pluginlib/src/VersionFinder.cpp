// Dependency and release lists per plug-in module, judged against the installed versions.
#include "pluginlib/VersionFinder.h"

#include "pluginlib/EasyIo.h"
#include "pluginlib/Ini.h"
#include "pluginlib/SoftwareInfoPrivate.h"
#include "pluginlib/VersionCodeCalc.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QSettings>
#include <algorithm>

namespace Corvane {

namespace {

// Keeps two tables per module: dependency rows from addModule, sorted oldest first, and release
// records from refreshModuleInfo, in file order. The queries walk these tables and compare the
// required obs and center versions with the installed ones, read from an ini file in the data
// folder. setPluginData has to come before refreshModuleInfo and the version queries, since their
// paths start from that folder. A module without dependency rows counts as compatible in the
// capability checks, but has no latest version in findLatestVersion.
struct ModuleDeps
{
    QString version;
    QString obs;
    QString center;
    QString sdk;
    QString firmware;
    QString platform;
};

// Doubles as a module name, so the center's own version is read from the key
// CorvaneCenter/module_version.
const QString kCenterModule = QStringLiteral("CorvaneCenter");

} // namespace

class VersionFinder::Impl
{
public:
    explicit Impl(Logger *log) : logger(log) {}

    QString obsNow() const { return readVersion(QStringLiteral("obs_version")); }
    QString centerNow() const { return moduleNow(kCenterModule); }
    QString moduleNow(const QString &module) const
    {
        return readVersion(QStringLiteral("%1/module_version").arg(module));
    }

    bool capable(const QString &module, const QString &version, bool obs) const;

    Logger *logger = nullptr;
    QDir dataDir;
    // Each list ascends by version number; capable(), findLatestVersion() and the "*" case of
    // findDeps() depend on that order.
    QMap<QString, QList<ModuleDeps>> deps;
    // Kept in file order, which findLatestInfo() and the "*" case of findInfo() take as newest
    // first.
    QMap<QString, QList<SoftwareInfo>> infos;
    QString versionFileName = QStringLiteral("version.ini");

private:
    // The file is opened and closed within each call, so no settings object is held between
    // queries. The default for a missing key is an empty string, which calc() turns into 0.
    QString readVersion(const QString &key) const
    {
        QSettings *ini = Ini::ini_open(dataDir.filePath(versionFileName));
        const QString value = Ini::ini_get_string(ini, key, QString());
        Ini::ini_close(ini);
        return value;
    }
};

// Finds the row that governs the version, then tests only that row's obs or center requirement.
// The governing row is the one with the same version text, or else the last one not above it: with
// rows 1.0, 2.0 and 3.0, version 2.5 is judged by the row of 2.0. No rows at all means capable; a
// version below the first row means not capable.
bool VersionFinder::Impl::capable(const QString &module, const QString &version, bool obs) const
{
    // An empty version asks about the module version that is installed now.
    const QString judged = version.isEmpty() ? moduleNow(module) : version;
    const QList<ModuleDeps> list = deps.value(module);
    if (list.isEmpty())
        return true;
    const qint64 installed = VersionCodeCalc::calc(obs ? obsNow() : centerNow());
    auto meets = [&](const ModuleDeps &record) {
        const QString &need = obs ? record.obs : record.center;
        // An empty requirement is met by anything. Otherwise installed 30.1 (30 * 256 + 1 = 7681)
        // meets a need of 29.0 (7424).
        return need.isEmpty() || installed >= VersionCodeCalc::calc(need);
    };
    const qint64 judgedNumber = VersionCodeCalc::calc(judged);
    int last = -1;
    for (int i = 0; i < list.size(); ++i) {
        // Text is compared before numbers because calc() skips non-numeric places: 1.2 and
        // 1.2.beta have the same number, and only the text tells their rows apart.
        if (list.at(i).version == judged)
            return meets(list.at(i));
        if (judgedNumber >= VersionCodeCalc::calc(list.at(i).version)) {
            last = i;
            continue;
        }
        // Rows ascend, so once one is above the judged version no later row can apply.
        break;
    }
    if (last < 0)
        return false;
    return meets(list.at(last));
}

VersionFinder::VersionFinder(Logger *logger) : d(std::make_unique<Impl>(logger)) {}

VersionFinder::~VersionFinder()
{
    d->logger = nullptr;
}

void VersionFinder::setPluginData(const QString &folder)
{
    d->dataDir = QDir(folder);
}

// Replaces the module's rows instead of merging them. An empty array only removes the module,
// after which capable() accepts any version of it.
void VersionFinder::addModule(const QString &module, const QJsonArray &dependencies)
{
    d->deps.remove(module);
    if (dependencies.isEmpty())
        return;
    QList<ModuleDeps> list;
    for (const QJsonValue &value : dependencies) {
        const QJsonObject row = value.toObject();
        list.append({row.value(QLatin1String("version")).toString(),
                     row.value(QLatin1String("obs")).toString(),
                     row.value(QLatin1String("center")).toString(),
                     row.value(QLatin1String("wyb-sdk")).toString(),
                     row.value(QLatin1String("fw")).toString(),
                     row.value(QLatin1String("platform")).toString()});
    }
    // Stable, so rows with equal version numbers keep their input order and the later one wins in
    // the searches that remember the last fit.
    std::stable_sort(list.begin(), list.end(), [](const ModuleDeps &a, const ModuleDeps &b) {
        return VersionCodeCalc::calc(a.version) < VersionCodeCalc::calc(b.version);
    });
    d->deps.insert(module, list);
}

// Drops the dependency rows only; the release records stay, and findLatestInfo() then picks by
// visibility alone.
void VersionFinder::removeModule(const QString &module)
{
    d->deps.remove(module);
}

// When "infos" is not an array the earlier list stays in place, while an empty array replaces it
// with an empty list.
void VersionFinder::refreshModuleInfo(const QString &module)
{
    const QJsonObject file =
        EasyIo::jsonFromFile(d->dataDir.filePath(QStringLiteral("assets/%1.json").arg(module)));
    qDebug().noquote() << file.value(QLatin1String("model")).toString()
                       << file.value(QLatin1String("updated")).toString();
    const QJsonValue infos = file.value(QLatin1String("infos"));
    if (!infos.isArray())
        return;
    QList<SoftwareInfo> list;
    for (const QJsonValue &value : infos.toArray())
        list.append(SoftwareInfoPrivate::fromJson(value.toObject()));
    qDebug().noquote() << module << "infos" << list.size();
    d->infos.insert(module, list);
}

// Walks the rows upwards, remembers the last acceptable one and stops at the first that asks for
// too much. With obs 29.0 installed and rows needing 28.0, 29.0 and 30.0, the second row's version
// is returned. The result is empty when the first eligible row already asks for too much.
QString VersionFinder::findLatestVersion(const QString &module)
{
    const auto it = d->deps.constFind(module);
    if (it == d->deps.constEnd())
        return {};
    const QString obsText = d->obsNow();
    const QString centerText = d->centerNow();
    const qint64 obsNumber = VersionCodeCalc::calc(obsText);
    const qint64 centerNumber = VersionCodeCalc::calc(centerText);
    ModuleDeps candidate;
    // An installed center version of 0 counts as unknown and blocks nothing.
    auto centerTooOld = [&](const ModuleDeps &record) {
        return !record.center.isEmpty() && centerNumber > 0
               && VersionCodeCalc::calc(record.center) > centerNumber;
    };
    auto logCenterStop = [&] {
        qDebug().noquote() << "center" << centerText << "too old";
        qDebug().noquote() << "use" << candidate.version << candidate.center;
    };
    for (const ModuleDeps &record : it.value()) {
        // Rows for other platforms or without an obs requirement are passed over without ending
        // the walk.
        if (!record.platform.contains(QLatin1String("mac")) || record.obs.isEmpty())
            continue;
        if (obsNumber > 0) {
            const bool obsTooOld = VersionCodeCalc::calc(record.obs) > obsNumber;
            if (!record.center.isEmpty()) {
                if (obsTooOld) {
                    qDebug().noquote() << "obs" << obsText << "too old";
                    qDebug().noquote() << "use" << candidate.version << candidate.obs;
                    break;
                }
                if (centerTooOld(record)) {
                    logCenterStop();
                    break;
                }
            } else if (obsTooOld) {
                break;
            }
            candidate = record;
        } else {
            // With the obs version unknown, only the center requirement can end the walk.
            if (centerTooOld(record)) {
                logCenterStop();
                break;
            }
            candidate = record;
        }
    }
    return candidate.version;
}

// Keeps records that are visible in the region and meet both requirements, lists each version text
// once and sorts the newest first. For a module without dependency rows, visibility is the only
// filter.
QStringList VersionFinder::listAvailableVersions(const QString &module, const QString &region)
{
    QStringList result;
    for (const SoftwareInfo &info : d->infos.value(module)) {
        if (SoftwareInfoPrivate::visible(info, region) && obsCapable(module, info.version)
            && centerCapable(module, info.version) && !result.contains(info.version))
            result.append(info.version);
    }
    std::stable_sort(result.begin(), result.end(), [](const QString &a, const QString &b) {
        return VersionCodeCalc::calc(a) > VersionCodeCalc::calc(b);
    });
    return result;
}

bool VersionFinder::obsCapable(const QString &module, const QString &version)
{
    return d->capable(module, version, true);
}

bool VersionFinder::centerCapable(const QString &module, const QString &version)
{
    return d->capable(module, version, false);
}

// With dependency rows, returns the first visible and compatible record, or nothing. Without them,
// returns the first visible record and falls back to the first record of the list when none is
// visible.
QJsonObject VersionFinder::findLatestInfo(const QString &module, const QString &region)
{
    const auto it = d->infos.constFind(module);
    if (it == d->infos.constEnd())
        return {};
    const QList<SoftwareInfo> &list = it.value();
    if (d->deps.contains(module)) {
        for (const SoftwareInfo &info : list) {
            if (SoftwareInfoPrivate::visible(info, region) && obsCapable(module, info.version)
                && centerCapable(module, info.version))
                return SoftwareInfoPrivate::toJson(info);
        }
        return {};
    }
    if (list.isEmpty())
        return {};
    for (const SoftwareInfo &info : list) {
        if (SoftwareInfoPrivate::visible(info, region))
            return SoftwareInfoPrivate::toJson(info);
    }
    return SoftwareInfoPrivate::toJson(list.first());
}

// "*" stands for the first record; any other version must match as text, so 1.0 does not find
// 1.0.0.
QJsonObject VersionFinder::findInfo(const QString &module, const QString &version)
{
    const auto it = d->infos.constFind(module);
    if (it == d->infos.constEnd() || version.isEmpty() || it.value().isEmpty())
        return {};
    if (version == QLatin1String("*"))
        return SoftwareInfoPrivate::toJson(it.value().first());
    for (const SoftwareInfo &info : it.value()) {
        if (info.version == version)
            return SoftwareInfoPrivate::toJson(info);
    }
    return {};
}

QJsonObject VersionFinder::findDeps(const QString &module, const QString &version)
{
    const auto it = d->deps.constFind(module);
    if (it == d->deps.constEnd() || version.isEmpty() || it.value().isEmpty())
        return {};
    const ModuleDeps *found = nullptr;
    if (version == QLatin1String("*")) {
        // The rows ascend, so the last one has the highest version.
        found = &it.value().last();
    } else {
        for (const ModuleDeps &record : it.value()) {
            if (record.version == version) {
                found = &record;
                break;
            }
        }
    }
    if (!found)
        return {};
    QJsonObject object;
    object.insert(QStringLiteral("version"), found->version);
    object.insert(QStringLiteral("obs"), found->obs);
    object.insert(QStringLiteral("center"), found->center);
    object.insert(QStringLiteral("wyb-sdk"), found->sdk);
    object.insert(QStringLiteral("fw"), found->firmware);
    object.insert(QStringLiteral("platform"), found->platform);
    return object;
}

} // namespace Corvane
