// Facade over the maker's products, plug-ins and applications: specifications, installed
// versions, fitting versions and software-information queries, by model name.
#pragma once

#include "pluginlib/AssetSpec.h"
#include "pluginlib/ModuleInfoSpec.h"
#include "pluginlib/ObsProduct.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace Corvane {

class Logger;
struct EventInfo;

// Thread-bound: lives on the thread that created it, where every operation runs and every
// signal is emitted. Downloads finish on the request layer's threads and are handed to
// this thread before anything shared is touched.
class AssetManager : public QObject
{
    Q_OBJECT
public:
    AssetManager(Logger *logger, QObject *parent);
    ~AssetManager() override;

    void init(const QString &assetDir);
    void clean();
    QString timeFormat() const;
    void checkAssetSpecUpdates();
    bool checkAssetSpecUpdate(AssetType type, bool *useTestServer);
    void refreshSpec();

    bool contains(std::string name) const;
    bool isObsPlugin(std::string name) const;
    bool isWybDevice(std::string name) const;
    bool isWybApp(std::string name) const;
    AssetSpec spec(std::string name) const;
    QList<AssetSpec> specs() const;
    QList<AssetSpec> specs(AssetType type) const;
    QString version(std::string name) const;
    bool isInstalled(std::string name) const;
    QString findLatestVersion(std::string name) const;
    QStringList findLatestAvailable(std::string name, const QString &version) const;
    void refreshLatestInfo(std::string name);
    QJsonObject latestInfo(std::string name, const QString &version) const;
    QJsonObject findInfo(std::string name, const QString &version) const;
    bool readyFor(std::string name, const QString &version, bool *obsReady,
                  bool *centerReady) const;
    QList<ObsProduct> listAllProducts() const;
    ObsProduct findProduct(std::string model) const;
    ModuleInfo::Spec findProductSpec(ObsProduct product) const;

    bool openApp(std::string name);
    bool uninstall(std::string name);
    bool upgrade(std::string name, const char *argument);
    void downloadAllInfo(int count);
    void downloadLatestInfo(ObsProduct product, int count);

    // Kept for hosts that expect them; they have no effect in this library.
    void startServices(std::string name);
    void startService(std::string name, std::string argument);
    void stopServices();
    void sendFrontendEvent(const EventInfo &event);
    void sendFrontendEvent(int id, const char *payload);
    int sendEvent(std::string target, const EventInfo &event);
    int sendEvent(std::string target, int id, const char *payload);
    void setBackendEventHandler(std::function<void(std::string, int, const char *)> handler);
    QWidget *widget(std::string name, std::string argument);

signals:
    void recycle();
    void specUpdated();
    void infoFound(Corvane::ObsProduct product, const QJsonArray &infos);
    void errorOccurred(const QString &message);

public:
    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace Corvane
