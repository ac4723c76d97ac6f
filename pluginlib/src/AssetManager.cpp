// Facade of the library: loads specifications, answers lookups by model name, refreshes
// specifications from the content server and forwards software-information queries.
#include "pluginlib/AssetManager.h"

#include "net/NetworkAsyncCommand.h"
#include "pluginlib/AppManager.h"
#include "pluginlib/AssetSpecPrivate.h"
#include "pluginlib/EasyIo.h"
#include "pluginlib/EventInfo.h"
#include "pluginlib/Ini.h"
#include "pluginlib/Logger.h"
#include "pluginlib/ModuleInfoApi.h"
#include "pluginlib/PluginManager.h"
#include "pluginlib/ServiceConfig.h"
#include "pluginlib/VersionFinder.h"
#include "wybplatform/DesktopLauncher.h"
#include "wybplatform/Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <map>

namespace Corvane {

namespace {

// Keeps the asset tables of a host program current and answers its questions by model name. init
// sets the asset folder, loads the specs, taking a downloaded file only when it is newer than the
// built-in resource, and creates the plug-in and application managers that lookups need.
// checkAssetSpecUpdates downloads specs that have expired; completions arrive on another thread
// and are queued to the facade's thread, where finishDownload writes the file, reloads the tables
// and emits specUpdated and recycle. The check re-arms its own timer, so the host starts the cycle
// by calling it once.
constexpr int kDefaultCheckMsec = 21600000;
// 86400 seconds is one day, while the default check period of 21600000 ms is six hours, so several
// checks normally pass before a spec is fetched again.
constexpr qint64 kSpecLifetimeSec = 86400;

// Strict order in which an invalid time counts as older than every valid one. Two equal or two
// invalid times give false, and callers then keep the built-in spec.
bool earlier(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return b.isValid();
    if (!b.isValid())
        return false;
    return a < b;
}

} // namespace

class AssetManager::Impl
{
public:
    explicit Impl(AssetManager *facade, Logger *log) : owner(facade), logger(log) {}

    void setupProductInfo();
    void setupPlugins(const QString &path);
    void setupApps(const QString &path);
    void loadTranslations();
    QString translate(const QString &text) const;

    bool isSpecExpired(AssetType type);
    void downloadSpec(AssetType type, bool *useTestServer);
    void finishDownload(const QString &fileName, AssetType type, int curlCode, long httpCode,
                        const QByteArray &body);
    void writeSpecTime(AssetType type);
    QDateTime readTimestamp(const QString &path) const;
    void refreshSpec();
    void checkAndLoadAsset(const QString &fileName, const QString &builtIn, AssetType type);
    void loadAssetSpec(const QString &path, AssetType type);
    void sweepRequests();
    void log(const QString &line) const
    {
        if (logger)
            logger->message(line.toUtf8().constData());
    }
    QString iniPath() const { return assetDir.filePath(iniFile); }

    AssetManager *owner = nullptr;
    Logger *logger = nullptr;
    // A direct member without a parent, so Impl alone destroys it.
    ModuleInfoApi moduleInfo{nullptr};
    std::unique_ptr<PluginManager> pluginManager;
    std::unique_ptr<AppManager> appManager;
    std::unique_ptr<VersionFinder> versionFinder;
    // Plug-in and application specs by model; a model met twice keeps the entry loaded last.
    QMap<QString, AssetSpec> specMap;
    // Models that have both a product row and a loaded spec, in the product table's order; specs()
    // follows this list, not the map.
    QStringList keys;
    QMap<QString, QString> translations;
    QDir assetDir;
    QString iniFile = QStringLiteral("dirira.ini");
    QString versionFile = QStringLiteral("version.ini");
    QString deviceFile = QStringLiteral("devices.json");
    QString pluginFile = QStringLiteral("plugins.json");
    QString appFile = QStringLiteral("apps.json");
    QString productFile = QStringLiteral("product.json");
    // Shared by the update stamps in the ini file and the "updated" field of the spec files;
    // changing it makes times already stored unreadable.
    QString timeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    // Owns each running download, keyed by its address, until a sweep finds it finished.
    std::map<NetworkAsyncCommand *, std::shared_ptr<NetworkAsyncCommand>> requests;
    // Both bases are copied when the manager is built, so a later change in ServiceConfig does not
    // reach an existing manager.
    QString testContentBase = ServiceConfig::contentTestBaseUrl();
    QString productionContentBase = ServiceConfig::contentBaseUrl();
    QTimer checkTimer;
};

void AssetManager::Impl::setupProductInfo()
{
    // The debug switch is read from the version file, not from the ini file that holds the update
    // stamps.
    QSettings *ini = Ini::ini_open(assetDir.filePath(versionFile));
    const bool debug = Ini::ini_get_bool(ini, "debug/software_info", false);
    Ini::ini_close(ini);
    moduleInfo.setDebugEnabled(debug);
    connect(&moduleInfo, &ModuleInfoApi::infoFound, owner, &AssetManager::infoFound);
    connect(&moduleInfo, &ModuleInfoApi::errorOccurred, owner, &AssetManager::errorOccurred);
    // Needs versionFinder, which the constructor creates, because the reload registers modules
    // with it.
    refreshSpec();
}

void AssetManager::Impl::setupPlugins(const QString &path)
{
    pluginManager = std::make_unique<PluginManager>(logger, nullptr);
    pluginManager->init(path);
}

void AssetManager::Impl::setupApps(const QString &path)
{
    appManager = std::make_unique<AppManager>(logger, nullptr);
    appManager->init(path);
}

void AssetManager::Impl::loadTranslations()
{
    // Filled in the constructor, so a translator has to be installed before the manager is built
    // for its texts to be used here.
    translations.clear();
    const QString key = QStringLiteral("LAB_JASORN_DEVICE_SETTING");
    translations.insert(key, QCoreApplication::translate("Corvane::AssetManager",
                                                         "LAB_JASORN_DEVICE_SETTING"));
}

QString AssetManager::Impl::translate(const QString &text) const
{
    // A text without an entry comes back unchanged, so ordinary titles pass through.
    return translations.value(text, text);
}

// Measures age from the last successful download as stamped in the ini file, not from the
// "updated" time inside the spec.
bool AssetManager::Impl::isSpecExpired(AssetType type)
{
    QSettings *ini = Ini::ini_open(iniPath());
    const QString stored = Ini::ini_get_string(
        ini, QStringLiteral("assets/%1/last_update_time").arg(AssetSpecPrivate::typeToString(type)),
        QString());
    const int debugSeconds = Ini::ini_get_int(ini, "assets/debug_expiration_time_sec", 0);
    Ini::ini_close(ini);
    qDebug().noquote() << AssetSpecPrivate::typeToString(type) << "Last update time:" << stored;
    // No stamp means the spec was never fetched, so it is due at once.
    if (stored.isEmpty())
        return true;
    const QDateTime last = QDateTime::fromString(stored, timeFormat);
    // An unreadable time never expires; only editing or removing the key renews it.
    const qint64 age = last.isValid() ? last.secsTo(QDateTime::currentDateTime()) : 0;
    // The debug limit can shorten the lifetime but not extend it: with 60 set, an age of 90
    // seconds expires here, while 0 leaves the one-day limit alone in force.
    if (debugSeconds > 0 && age > debugSeconds)
        return true;
    return age >= kSpecLifetimeSec;
}

// Starts the transfer and returns without waiting. useTestServer is an optional input: null means
// that the ini file's flag chooses the server, otherwise the pointed-to value does, and it is not
// written back.
void AssetManager::Impl::downloadSpec(AssetType type, bool *useTestServer)
{
    bool test = false;
    if (useTestServer) {
        test = *useTestServer;
        qInfo().noquote() << "Spec info use " << (test ? "TEST" : "PRODUCTION") << " server.";
    } else {
        QSettings *ini = Ini::ini_open(iniPath());
        test = Ini::ini_get_bool(ini, "assets/wyb_cloud_debug", false);
        Ini::ini_close(ini);
    }
    QString fileName;
    switch (type) {
    case AssetType::Device:
        fileName = deviceFile;
        break;
    case AssetType::Plugin:
        fileName = pluginFile;
        break;
    case AssetType::App:
        fileName = appFile;
        break;
    case AssetType::Product:
        fileName = productFile;
        break;
    default:
        // A type without a file of its own starts no request.
        return;
    }
    // The bases end with a slash, so the file name can be appended as it is.
    const QString address = (test ? testContentBase : productionContentBase) + fileName;
    qDebug().noquote() << "Download" << address;

    RequestSetting setting;
    setting.url = address.toStdString();
    auto command = std::make_shared<NetworkAsyncCommand>();
    // The completion runs on the checking thread: it only copies the outcome and hands it
    // to the facade's thread, where the file, the ini and the tables are written.
    QPointer<AssetManager> facade(owner);
    command->get(setting, {}, [facade, fileName, type](ReplyHandle reply) {
        // A missing reply becomes -1, which finishDownload treats like any other transfer failure.
        const int curlCode = reply ? reply->curlCode.load() : -1;
        const long httpCode = reply ? reply->httpCode.load() : -1;
        QByteArray body;
        if (curlCode == 0 && reply->handler) {
            const char *data = reply->handler->getData();
            // Copies the text, so the queued call carries its own bytes and does not depend on the
            // reply's lifetime.
            body = QByteArray(data ? data : "");
        }
        if (!facade)
            return;
        QMetaObject::invokeMethod(
            facade.data(),
            [facade, fileName, type, curlCode, httpCode, body] {
                // Tested again because the facade may have gone between the posting of this call
                // and its run.
                if (facade)
                    facade->d->finishDownload(fileName, type, curlCode, httpCode, body);
            },
            Qt::QueuedConnection);
    });
    // The map keeps the command alive while it transfers. Even a very quick completion cannot be
    // swept before this line, since its result is queued and runs after control returns to the
    // event loop.
    requests.emplace(command.get(), command);
}

// Runs on the facade's thread for each download, whether it succeeded or not.
void AssetManager::Impl::finishDownload(const QString &fileName, AssetType type, int curlCode,
                                        long httpCode, const QByteArray &body)
{
    log(QStringLiteral("Spec Finish result : %1 %2").arg(curlCode).arg(httpCode));
    // A failed transfer writes no stamp, so the spec stays due and the next check tries again.
    if (curlCode != 0) {
        qDebug() << "[downloadSpec] downloadFailed" << curlCode;
    } else {
        // Written beside the target and renamed, so a reload never sees half a file.
        const QString target = assetDir.filePath(fileName);
        const QString part = target + QLatin1String(".part");
        if (EasyIo::stringToFile(part, QString::fromUtf8(body))) {
            // QFile::rename does not overwrite an existing file, so the old spec has to go first.
            QFile::remove(target);
            QFile::rename(part, target);
        }
        writeSpecTime(type);
        // The tables are rebuilt before the signal, so a receiver of specUpdated already reads the
        // new specs.
        refreshSpec();
        emit owner->specUpdated();
    }
    // Sent after failures too, as the constructor ties this signal to sweepRequests; a command
    // that is not finished yet waits for a later sweep.
    emit owner->recycle();
}

void AssetManager::Impl::writeSpecTime(AssetType type)
{
    QSettings *ini = Ini::ini_open(iniPath());
    Ini::ini_set_string(
        ini, QStringLiteral("assets/%1/last_update_time").arg(AssetSpecPrivate::typeToString(type)),
        QDateTime::currentDateTime().toString(timeFormat));
    Ini::ini_close(ini);
}

// A missing or malformed "updated" field gives an invalid time, which earlier() ranks as oldest,
// so such a download loses to a built-in file with a readable time.
QDateTime AssetManager::Impl::readTimestamp(const QString &path) const
{
    const QJsonObject file = EasyIo::jsonFromFile(path);
    return QDateTime::fromString(file.value(QLatin1String("updated")).toString(), timeFormat);
}

// Rebuilds the tables from local files without network access. The product table and both asset
// lists must be loaded before keys, because the last loop matches one against the other.
void AssetManager::Impl::refreshSpec()
{
    // Starting empty drops models that the new spec files no longer list.
    specMap.clear();

    const QString productPath = assetDir.filePath(productFile);
    if (!QFile::exists(productPath)) {
        qDebug() << "no new product spec found";
    } else {
        const QDateTime downloaded = readTimestamp(productPath);
        const QDateTime builtIn = readTimestamp(QStringLiteral(":/wyb-product/product.json"));
        // The download must be strictly newer; with equal times it is deleted below, as in
        // checkAndLoadAsset.
        if (earlier(builtIn, downloaded)) {
            qWarning() << "Built-in Product Spec file is out-of-date" << builtIn;
            qInfo() << "New spec found" << downloaded;
            qDebug().noquote() << "Load spec from " << productPath;
            moduleInfo.refreshSpec(EasyIo::jsonFromFile(productPath));
        } else {
            log(QStringLiteral("downloaded product spec file is outdated."));
            qDebug() << "      Json updated time: " << downloaded;
            qDebug() << "  Built-in updated time: " << builtIn;
            QFile::remove(productPath);
        }
    }

    checkAndLoadAsset(pluginFile, QStringLiteral(":/wyb-plugins/plugins.json"), AssetType::Plugin);
    checkAndLoadAsset(appFile, QStringLiteral(":/wyb-apps/apps.json"), AssetType::App);

    keys.clear();
    for (ObsProduct product : moduleInfo.getAllProducts()) {
        const QString model = QString::fromStdString(moduleInfo.findSpec(product).model);
        const auto it = specMap.constFind(model);
        // Products without a loaded plug-in or application spec get no key, so specs() leaves them
        // out.
        if (it == specMap.constEnd())
            continue;
        keys.append(model);
        // Modules with dependencies are registered here because findLatestVersion later asks
        // versionFinder to resolve them.
        if (AssetSpecPrivate::hasDependencies(it.value()))
            versionFinder->addModule(model, it.value().deps);
    }
}

// Loads exactly one of the two files. A downloaded file that is not newer is deleted, so after a
// program update the newer built-in spec takes over and the stale copy is not compared again.
void AssetManager::Impl::checkAndLoadAsset(const QString &fileName, const QString &builtIn,
                                           AssetType type)
{
    const QString path = assetDir.filePath(fileName);
    // With an empty name the path would be the asset folder itself, which exists, so the name is
    // tested separately.
    if (fileName.isEmpty() || !QFile::exists(path)) {
        loadAssetSpec(builtIn, type);
        return;
    }
    qInfo().noquote() << "Spec file exists: " << path;
    const QDateTime downloaded = readTimestamp(path);
    const QDateTime builtInTime = readTimestamp(builtIn);
    if (earlier(builtInTime, downloaded)) {
        qWarning() << "Built-in Spec file is out-of-date" << builtInTime;
        qInfo() << "New spec found" << downloaded;
        qDebug().noquote() << "Load spec from " << path;
        loadAssetSpec(path, type);
        return;
    }
    log(QStringLiteral("downloaded spec file is outdated, replace it with built-in one."));
    qDebug() << "      Json updated time: " << downloaded;
    qDebug() << "  Built-in updated time: " << builtInTime;
    QFile::remove(path);
    loadAssetSpec(builtIn, type);
}

void AssetManager::Impl::loadAssetSpec(const QString &path, AssetType type)
{
    // The product file describes product rows, which moduleInfo reads, and must not enter the
    // asset map.
    if (type == AssetType::None || type == AssetType::Product)
        return;
    const QJsonArray list = EasyIo::jsonFromFile(path).value(QLatin1String("list")).toArray();
    for (const QJsonValue &value : list) {
        AssetSpec spec = AssetSpecPrivate::fromJson(value.toObject());
        // The title in the file serves as the translation key, so it is replaced before the spec
        // is stored.
        spec.title = translate(spec.title);
        spec.assetType = type;
        // Entries that fail this test stay out of specMap, and therefore out of keys and specs()
        // as well.
        if (AssetSpecPrivate::supportsMac(spec))
            specMap.insert(spec.model, spec);
    }
}

void AssetManager::Impl::sweepRequests()
{
    for (auto it = requests.begin(); it != requests.end();) {
        // erase returns the next element, which is why the loop header does not advance the
        // iterator.
        if (it->second->finished())
            it = requests.erase(it);
        else
            ++it;
    }
}

AssetManager::AssetManager(Logger *logger, QObject *parent)
    : QObject(parent), d(std::make_unique<Impl>(this, logger))
{
    d->loadTranslations();
    // Must exist before init, whose reload calls addModule on it.
    d->versionFinder = std::make_unique<VersionFinder>(logger);
    connect(this, &AssetManager::recycle, this, [this] { d->sweepRequests(); });
}

AssetManager::~AssetManager()
{
    // Cuts the forwarding first, so no query result reaches the host during teardown.
    d->moduleInfo.disconnect();
    d->checkTimer.stop();
    // All transfers are told to abort before the first one is released, so the waits below overlap
    // instead of adding up.
    for (auto &[key, command] : d->requests) {
        if (!command->finished())
            command->abort();
    }
    // Releasing waits for each transfer and its checking thread; their completions were
    // queued to this object and die with it.
    d->requests.clear();
    d->versionFinder.reset();
    d->logger = nullptr;
}

// Must run before lookups by name: until then no specs are loaded and there is no plug-in or
// application manager. It prepares the check timer but does not start it.
void AssetManager::init(const QString &assetDir)
{
    // Set first because the ini, version and spec paths below are built from it.
    d->assetDir = QDir(assetDir);
    d->setupProductInfo();
    // Single shot, as each check starts the timer again with a period freshly read from the ini
    // file.
    d->checkTimer.setSingleShot(true);
    // UniqueConnection keeps a repeated init from running the check twice per timeout.
    connect(&d->checkTimer, &QTimer::timeout, this, &AssetManager::checkAssetSpecUpdates,
            Qt::UniqueConnection);
    d->versionFinder->setPluginData(assetDir);
    const QString versionPath = d->assetDir.filePath(d->versionFile);
    d->pluginManager = std::make_unique<PluginManager>(d->logger, nullptr);
    d->pluginManager->init(versionPath);
    d->appManager = std::make_unique<AppManager>(d->logger, nullptr);
    d->appManager->init(versionPath);
}

// Drops both managers, so plug-in lookups turn false and versions come back empty, while the
// loaded specs stay readable. A new init creates the managers again.
void AssetManager::clean()
{
    d->pluginManager.reset();
    d->appManager.reset();
}

QString AssetManager::timeFormat() const
{
    return d->timeFormat;
}

// Checks the three specs in turn and schedules the next round. The downloads run side by side, and
// each one reloads the tables when it completes.
void AssetManager::checkAssetSpecUpdates()
{
    const struct
    {
        AssetType type;
        const char *notExpired;
    } order[] = {{AssetType::Product, "Product spec check time is not expired"},
                 {AssetType::Plugin, "Plugin spec check time is not expired"},
                 {AssetType::App, "App spec check time is not expired"}};
    for (const auto &item : order) {
        if (d->isSpecExpired(item.type))
            d->downloadSpec(item.type, nullptr);
        else
            qDebug() << item.notExpired;
    }
    QSettings *ini = Ini::ini_open(d->iniPath());
    // Read again on every round, so an edited period applies from the next check on: 3600000 gives
    // one hour, 0 falls back to 21600000.
    int period = Ini::ini_get_int(ini, "assets/wyb_cloud_check_msec", kDefaultCheckMsec);
    Ini::ini_close(ini);
    // The key is edited by hand: a period of 0 would re-run the check (and its downloads)
    // at every pass of the event loop, and a negative one would stop checking for good.
    if (period <= 0)
        period = kDefaultCheckMsec;
    d->checkTimer.start(period);
}

// The result tells whether the spec was due, not whether the download worked; success is announced
// later by specUpdated.
bool AssetManager::checkAssetSpecUpdate(AssetType type, bool *useTestServer)
{
    const bool due = d->isSpecExpired(type);
    if (due)
        d->downloadSpec(type, useTestServer);
    return due;
}

void AssetManager::refreshSpec()
{
    d->refreshSpec();
    emit specUpdated();
}

bool AssetManager::contains(std::string name) const
{
    return isObsPlugin(name) || isWybApp(name);
}

// Asks PluginManager rather than the loaded specs, so this is false before init and after clean. A
// true result also means that pluginManager is set, which version, isInstalled and uninstall rely
// on.
bool AssetManager::isObsPlugin(std::string name) const
{
    return d->pluginManager && d->pluginManager->contains(name);
}

bool AssetManager::isWybDevice(std::string) const
{
    return false;
}

// Unlike isObsPlugin this searches the loaded specs, so an application counts only when it has
// both a spec entry and a product row.
bool AssetManager::isWybApp(std::string name) const
{
    const QString model = QString::fromStdString(name);
    for (const AssetSpec &item : specs()) {
        if (item.assetType == AssetType::App && item.model == model)
            return true;
    }
    return false;
}

// Gives a default AssetSpec for an unknown name, and also for a plug-in that PluginManager knows
// but the loaded spec does not list.
AssetSpec AssetManager::spec(std::string name) const
{
    if (!contains(name))
        return {};
    return d->specMap.value(QString::fromStdString(name));
}

QList<AssetSpec> AssetManager::specs() const
{
    QList<AssetSpec> result;
    for (const QString &key : d->keys)
        result.append(d->specMap.value(key));
    return result;
}

QList<AssetSpec> AssetManager::specs(AssetType type) const
{
    QList<AssetSpec> result;
    for (const AssetSpec &item : specs()) {
        if (item.assetType == type)
            result.append(item);
    }
    return result;
}

QString AssetManager::version(std::string name) const
{
    if (isObsPlugin(name))
        return d->pluginManager->getVersion(name);
    if (isWybApp(name) && d->appManager)
        return d->appManager->getVersion(name);
    return {};
}

bool AssetManager::isInstalled(std::string name) const
{
    if (isObsPlugin(name))
        return d->pluginManager->isInstalled(name);
    if (isWybApp(name) && d->appManager)
        return d->appManager->isInstalled(name);
    return false;
}

// A module with dependencies gets the version that versionFinder picks for it; for the others the
// entry found with "*" as the version supplies the number, or an empty text when there is none.
QString AssetManager::findLatestVersion(std::string name) const
{
    const AssetSpec item = spec(name);
    if (AssetSpecPrivate::hasDependencies(item))
        return d->versionFinder->findLatestVersion(item.model);
    const QJsonObject info = d->versionFinder->findInfo(item.model, QStringLiteral("*"));
    if (info.isEmpty())
        return {};
    return info.value(QLatin1String("version")).toString();
}

QStringList AssetManager::findLatestAvailable(std::string name, const QString &version) const
{
    // The second argument reaches versionFinder as its region, not as a version; latestInfo passes
    // it on in the same way.
    return d->versionFinder->listAvailableVersions(QString::fromStdString(name), version);
}

void AssetManager::refreshLatestInfo(std::string name)
{
    d->versionFinder->refreshModuleInfo(QString::fromStdString(name));
}

QJsonObject AssetManager::latestInfo(std::string name, const QString &version) const
{
    return d->versionFinder->findLatestInfo(spec(name).model, version);
}

QJsonObject AssetManager::findInfo(std::string name, const QString &version) const
{
    const AssetSpec item = spec(name);
    QJsonObject result;
    result.insert(QStringLiteral("name"), item.title);
    result.insert(QStringLiteral("info"),
                  d->versionFinder->findInfo(QString::fromStdString(name), version));
    // The "deps" key is left out for modules without dependencies, so readers must allow for its
    // absence.
    if (AssetSpecPrivate::hasDependencies(item))
        result.insert(QStringLiteral("deps"),
                      d->versionFinder->findDeps(QString::fromStdString(name), version));
    return result;
}

// Evaluates both conditions before combining them, so a caller that passes the optional pointers
// learns which one failed. Either pointer may be null.
bool AssetManager::readyFor(std::string name, const QString &version, bool *obsReady,
                            bool *centerReady) const
{
    const QString module = QString::fromStdString(name);
    const bool obs = d->versionFinder->obsCapable(module, version);
    if (obsReady)
        *obsReady = obs;
    const bool center = d->versionFinder->centerCapable(module, version);
    if (centerReady)
        *centerReady = center;
    return obs && center;
}

QList<ObsProduct> AssetManager::listAllProducts() const
{
    return d->moduleInfo.getAllProducts();
}

ObsProduct AssetManager::findProduct(std::string model) const
{
    return d->moduleInfo.findProduct(model);
}

ModuleInfo::Spec AssetManager::findProductSpec(ObsProduct product) const
{
    return d->moduleInfo.findSpec(product);
}

bool AssetManager::openApp(std::string name)
{
    if (!isWybApp(name) || !d->appManager)
        return false;
    const QString path = d->appManager->getAppFullPath(name);
    // The location was found when the manager was built, so the file is tested again before
    // launch.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return wyb::platform::Platform::desktopLauncher().launch(path);
}

bool AssetManager::uninstall(std::string name)
{
    if (!isObsPlugin(name))
        return false;
    const QString uninstaller = d->pluginManager->getUninstaller(name);
    // With no uninstaller there is nothing to start, and that counts as success.
    if (uninstaller.isEmpty())
        return true;
    // True means that the process started; it runs detached, so the plug-in may still be installed
    // when this returns.
    return QProcess::startDetached(uninstaller, {QStringLiteral("/LOG")}, QString());
}

bool AssetManager::upgrade(std::string, const char *)
{
    return false;
}

void AssetManager::downloadAllInfo(int count)
{
    QSettings *ini = Ini::ini_open(d->iniPath());
    // Stored under its own key, so this query does not affect when a spec expires.
    Ini::ini_set_string(ini, "debug/last_check",
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.zzz")));
    Ini::ini_close(ini);
    d->moduleInfo.downloadAllInfo(count);
}

void AssetManager::downloadLatestInfo(ObsProduct product, int count)
{
    // Passes an empty callback; the host hears of results through the signals that
    // setupProductInfo forwards.
    d->moduleInfo.downloadLatestInfo(product, count, {});
}

void AssetManager::startServices(std::string) {}

void AssetManager::startService(std::string, std::string) {}

void AssetManager::stopServices() {}

void AssetManager::sendFrontendEvent(const EventInfo &) {}

void AssetManager::sendFrontendEvent(int, const char *) {}

// Returns 0 whatever the event, so the result says nothing about delivery.
int AssetManager::sendEvent(std::string, const EventInfo &)
{
    return 0;
}

int AssetManager::sendEvent(std::string, int, const char *)
{
    return 0;
}

void AssetManager::setBackendEventHandler(std::function<void(std::string, int, const char *)>) {}

// Callers have to handle null, the one result this gives.
QWidget *AssetManager::widget(std::string, std::string)
{
    return nullptr;
}

} // namespace Corvane
