// The maker's desktop applications: located through their desktop entries, versions from
// their bundle or AppStream metainfo, recorded in the library's version file.
#include "pluginlib/AppManager.h"

#include "SpecProducts.h"
#include "pluginlib/EasyIo.h"
#include "pluginlib/Ini.h"
#include "pluginlib/Logger.h"
#include "pluginlib/ModuleInfoPrivate.h"
#include "pluginlib/PlatformBinaryUtils.h"
#include "wybplatform/AppLocator.h"
#include "wybplatform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QSettings>
#include <string>
#include <unordered_map>

namespace Corvane {

namespace {

// Finds the known desktop applications once, when the manager is built, and then answers questions
// about them from that result. The constructor extends the supported products from the spec and
// asks the platform's locator about each row of bundles, which fills locations and metainfo, keyed
// by model string. init then walks the supported products and writes each version into the version
// file or removes it. isInstalled and getVersion build on getAppFullPath, so an application that
// was not located counts as not installed.
struct BundleInfo
{
    QString bundleName; // desktop-entry id (file name without ".desktop") on this platform
    QString bundleId;   // reverse-domain id, also the AppStream component id
};

struct RegInfo
{
    QString displayName;
    QString displayVersion;
    QString installLocation;
};

} // namespace

class AppManager::Impl
{
public:
    explicit Impl(Logger *log) : logger(log) {}

    void buildSupportList();
    void initAppLocation();
    BundleInfo findBundleInfo(const std::string &model) const;
    RegInfo findRegInfo(const std::string &) const { return {}; }
    QString getWindowsAppPath(const std::string &) const { return {}; }
    QString findModelVersion(const std::string &) const { return {}; }

    Logger *logger = nullptr;
    QString versionFile;
    // Keys must match what ModuleInfoPrivate::toModelString gives for the product; with another
    // spelling init would find no location and remove the version key.
    std::unordered_map<std::string, BundleInfo> bundles{
        {"CorvanePelmora", {QStringLiteral("com.corvane.Pelmora"), QStringLiteral("com.corvane.Pelmora")}},
        {"Tavrin", {QStringLiteral("tavrin"), QStringLiteral("io.tavrin.Tavrin")}},
    };
    // Decides what init records and contains accepts; a row in bundles alone, such as Tavrin, is
    // located but not recorded unless the spec adds its product.
    QList<ObsProduct> supported{ObsCorvanePelmora};
    QString specPath = QStringLiteral(":/wyb-apps/apps.json");
    // Desktop-entry path by model; a model without an entry was not found by the locator.
    std::unordered_map<std::string, QString> locations;
    std::unordered_map<std::string, QString> metainfo;
};

void AppManager::Impl::buildSupportList()
{
    // Appended to the preset list, duplicates kept.
    supported += SpecProducts::forThisPlatform(specPath);
}

void AppManager::Impl::initAppLocation()
{
    const wyb::platform::AppLocator &locator = wyb::platform::Platform::appLocator();
    for (const auto &row : bundles) {
        const std::string &model = row.first;
        const BundleInfo bundle = findBundleInfo(model);
        // The model comes from bundles itself, so the lookup succeeds; this catches a row whose id
        // was left empty.
        if (bundle.bundleId.isEmpty()) {
            qWarning() << "Something wrong";
            continue;
        }
        const wyb::platform::AppLocation location = locator.locate(bundle.bundleName, bundle.bundleId);
        if (!location.found())
            continue;
        qInfo().noquote() << "Find in defaultPath" << location.desktopFile;
        locations[model] = location.desktopFile;
        if (!location.metainfoFile.isEmpty())
            metainfo[model] = location.metainfoFile;
    }
}

BundleInfo AppManager::Impl::findBundleInfo(const std::string &model) const
{
    const auto it = bundles.find(model);
    return it == bundles.end() ? BundleInfo{} : it->second;
}

AppManager::AppManager(Logger *logger, QObject *parent)
    : QObject(parent), d(std::make_unique<Impl>(logger))
{
    d->buildSupportList();
    // Runs once per object: an application installed later is noticed by a new AppManager, while a
    // removed one is noticed at once because isInstalled tests the file each time.
    d->initAppLocation();
}

AppManager::~AppManager()
{
    d->logger = nullptr;
}

void AppManager::init(const QString &versionFile)
{
    if (!QFile::exists(versionFile))
        return;
    d->versionFile = versionFile;
    QSettings *ini = Ini::ini_open(versionFile);
    // A product listed twice does no harm: the second pass writes or removes the same key again.
    for (ObsProduct product : d->supported) {
        const QString model = ModuleInfoPrivate::toModelString(product);
        const QString key = QStringLiteral("%1/module_version").arg(model);
        if (isInstalled(model.toStdString())) {
            const QString version = getVersion(model.toStdString());
            // An empty version leaves the stored value as it was.
            if (!version.isEmpty())
                Ini::ini_set_string(ini, key, version);
        } else {
            Ini::ini_remove(ini, key);
        }
    }
    Ini::ini_close(ini);
}

bool AppManager::isInstalled(std::string model) const
{
    const QString location = getAppFullPath(model);
    return !location.isEmpty() && QFile::exists(location);
}

QString AppManager::getVersion(std::string model) const
{
    if (!isInstalled(model))
        return {};
    const QString location = getAppFullPath(model);
    // A folder is read as a bundle; a plain file is a desktop entry, whose version comes from its
    // metainfo.
    if (QFileInfo(location).isDir())
        return PlatformBinaryUtils::macosBundleVersion(location);
    const auto meta = d->metainfo.find(model);
    if (meta != d->metainfo.end())
        return PlatformBinaryUtils::appStreamVersion(meta->second);
    // Installed through a desktop entry that declares no release.
    return QStringLiteral("1.0.0");
}

bool AppManager::contains(std::string model) const
{
    const ObsProduct product = ModuleInfoPrivate::toProductEnum(model);
    return product != ObsProductNone && d->supported.contains(product);
}

QString AppManager::getAppFullPath(std::string model) const
{
    const auto it = d->locations.find(model);
    return it == d->locations.end() ? QString() : it->second;
}

} // namespace Corvane
