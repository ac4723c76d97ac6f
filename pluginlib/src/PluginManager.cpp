// Plug-ins of this platform, their folders in the streaming program's settings folder
// and their versions, recorded in the library's version file.
#include "pluginlib/PluginManager.h"

#include "SpecProducts.h"

#include "pluginlib/EasyIo.h"
#include "pluginlib/Ini.h"
#include "pluginlib/Logger.h"
#include "pluginlib/ModuleInfoPrivate.h"
#include "pluginlib/PlatformBinaryUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QSettings>
#include <QStandardPaths>

namespace Corvane {

// Finds which known plug-ins are installed under the OBS settings folder, reads their versions and
// records them in an INI file. Model strings are turned into a product and back before they enter
// a path, so only names from the product table are looked up on disk. The support list is filled
// on construction and replaced by refresh; init and contains work from it, whereas isInstalled and
// getVersion go by the product table and the disk.
class PluginManager::Impl
{
public:
    explicit Impl(Logger *log) : logger(log) {}

    void buildSupportList(const QString &specPath);
    QString findMacObsPluginVersion(const std::string &model) const;
    QString findWinObsPluginVersion(const std::string &) const { return {}; }
    QString obsFolder() const;
    QString pluginPath(const QString &name) const;

    Logger *logger = nullptr;
    QString versionFile;
    QString defaultSpecPath = QStringLiteral(":/wyb-plugins/plugins.json");
    QString windowsPluginFolder = QStringLiteral("CorvaneObsPlugins");
    QString obsFolderName = QStringLiteral("obs-studio");
    QList<ObsProduct> supported;
};

void PluginManager::Impl::buildSupportList(const QString &specPath)
{
    // An empty path selects the list built into the resources. The old list is replaced, not
    // extended.
    supported = SpecProducts::forThisPlatform(specPath.isEmpty() ? defaultSpecPath : specPath);
}

// The first candidate that is a folder wins, even when the plug-in sits under the other one. The
// search runs on each call, so a folder created later is noticed.
QString PluginManager::Impl::obsFolder() const
{
    for (const QString &candidate : PluginManager::obsSettingsCandidates()) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

// For "Jasorn" this tries plugins/Jasorn.plugin, then plugins/Jasorn. An empty result means not
// installed, and isInstalled relies on that.
QString PluginManager::Impl::pluginPath(const QString &name) const
{
    const QString folder = obsFolder();
    if (folder.isEmpty() || name.isEmpty())
        return {};
    // A bundle folder where a packaged plug-in is installed as one, otherwise the
    // program's own per-plug-in folder.
    const QString bundle = QStringLiteral("%1/plugins/%2.plugin").arg(folder, name);
    if (QFileInfo::exists(bundle))
        return bundle;
    const QString plain = QStringLiteral("%1/plugins/%2").arg(folder, name);
    if (QFileInfo::exists(plain))
        return plain;
    return {};
}

QString PluginManager::Impl::findMacObsPluginVersion(const std::string &model) const
{
    const ObsProduct product = ModuleInfoPrivate::toProductEnum(model);
    if (product == ObsProductNone)
        return {};
    const QString name = ModuleInfoPrivate::toModelString(product);
    const QString path = pluginPath(name);
    if (path.isEmpty())
        return {};
    // Serves the plain folder as well: without a Contents/Info.plist the version comes from a
    // metainfo file, or is 1.0.0.
    return PlatformBinaryUtils::macosBundleVersion(path);
}

// The order is the search priority: the user's own configuration folder comes before the one of
// the Flatpak package.
QStringList PluginManager::obsSettingsCandidates()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QLatin1String("/obs-studio"),
            QDir::homePath() + QLatin1String("/.var/app/com.obsproject.Studio/config/obs-studio")};
}

PluginManager::PluginManager(Logger *logger, QObject *parent)
    : QObject(parent), d(std::make_unique<Impl>(logger))
{
    // Filled here so that contains answers before init or refresh has run.
    d->buildSupportList(QString());
}

// The logger is borrowed: the pointer is cleared, not deleted.
PluginManager::~PluginManager()
{
    d->logger = nullptr;
}

void PluginManager::init(const QString &versionFile)
{
    // A file that does not exist is not created, and the remembered path stays as it was.
    if (!QFile::exists(versionFile))
        return;
    d->versionFile = versionFile;
    QSettings *ini = Ini::ini_open(versionFile);
    for (ObsProduct product : d->supported) {
        const QString model = ModuleInfoPrivate::toModelString(product);
        const QString key = QStringLiteral("%1/module_version").arg(model);
        // Entries of plug-ins that are gone are removed, so the file does not keep an old version.
        // The key for Jasorn is "Jasorn/module_version".
        if (isInstalled(model.toStdString()))
            Ini::ini_set_string(ini, key, getVersion(model.toStdString()));
        else
            Ini::ini_remove(ini, key);
    }
    Ini::ini_close(ini);
}

void PluginManager::refresh(const QString &specPath)
{
    d->buildSupportList(specPath);
}

// Does not consult the support list, so a product can be installed while contains says false.
bool PluginManager::isInstalled(std::string model) const
{
    const ObsProduct product = ModuleInfoPrivate::toProductEnum(model);
    if (product == ObsProductNone)
        return false;
    return !d->pluginPath(ModuleInfoPrivate::toModelString(product)).isEmpty();
}

QString PluginManager::getVersion(std::string model) const
{
    if (!isInstalled(model))
        return {};
    return d->findMacObsPluginVersion(model);
}

bool PluginManager::contains(std::string model) const
{
    const ObsProduct product = ModuleInfoPrivate::toProductEnum(model);
    return product != ObsProductNone && d->supported.contains(product);
}

// The result is empty for each model; a null logger only drops the message.
QString PluginManager::getUninstaller(std::string) const
{
    if (d->logger)
        d->logger->message("Not support uninstaller yet");
    return {};
}

} // namespace Corvane
