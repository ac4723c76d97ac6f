// Specification refresh: expiry rules, downloads from the content server, and the reload's
// choice between downloaded and built-in files.
#include "AssetHome.h"
#include "pluginlib/AssetManager.h"

#include <QDateTime>
#include <algorithm>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace Corvane;

namespace {

const char kTimeFormat[] = "yyyy/MM/dd hh:mm:ss";

class SpecRefreshTest : public AssetHome
{
protected:
    void setIni(const QString &key, const QVariant &value)
    {
        QSettings ini(assetDir() + "/dirira.ini", QSettings::IniFormat);
        ini.setValue(key, value);
    }
    QString iniText(const QString &key)
    {
        QSettings ini(assetDir() + "/dirira.ini", QSettings::IniFormat);
        return ini.value(key).toString();
    }
    void storedAge(const char *type, qint64 seconds)
    {
        setIni(QStringLiteral("assets/%1/last_update_time").arg(type),
               QDateTime::currentDateTime().addSecs(-seconds).toString(kTimeFormat));
    }
    void route(const QByteArray &path, const QByteArray &body, int status = 200)
    {
        LoopbackHttpServer::Route r;
        r.status = status;
        r.body = body;
        server.setRoute(path, r);
    }
    // Waits until the manager has handled count completions.
    void waitRecycled(QSignalSpy &recycled, int count)
    {
        for (int i = 0; i < 1000 && recycled.size() < count; ++i)
            QTest::qWait(10);
        ASSERT_EQ(recycled.size(), count);
    }
};

TEST_F(SpecRefreshTest, ExpiryRules)
{
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    bool production = false;
    const struct
    {
        qint64 age;
        int debugSeconds;
        bool due;
    } cases[] = {
        {86399, 0, false}, {86400, 0, true}, {61, 60, true},    {59, 60, false},
        {86399, 172800, false}, {-3600, 0, false},
    };
    for (const auto &c : cases) {
        // The stored time has whole seconds, the check reads the wall clock: a case counts
        // only when storing and checking fell into one second, or an age at a boundary would
        // pass it on a slow run.
        bool due = false;
        for (int tries = 0; tries < 100; ++tries) {
            const qint64 second = QDateTime::currentSecsSinceEpoch();
            storedAge("plugin", c.age);
            setIni("assets/debug_expiration_time_sec", c.debugSeconds);
            due = manager.checkAssetSpecUpdate(AssetType::Plugin, &production);
            if (QDateTime::currentSecsSinceEpoch() == second)
                break;
        }
        EXPECT_EQ(due, c.due) << c.age << " / " << c.debugSeconds;
    }
    setIni("assets/plugin/last_update_time", "yesterday-ish");
    setIni("assets/debug_expiration_time_sec", 1);
    EXPECT_FALSE(manager.checkAssetSpecUpdate(AssetType::Plugin, &production));
}

TEST_F(SpecRefreshTest, FirstCheckDownloadsAllThreeInOrder)
{
    route("/cdn/obs_plugins/product.json", "not found", 404);
    route("/cdn/obs_plugins/plugins.json",
          R"({"updated":"2030/01/01 00:00:00","json_spec":8,"list":[]})");
    route("/cdn/obs_plugins/apps.json",
          R"({"updated":"2024/11/11 18:06:00","json_spec":8,"list":[]})");
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    QSignalSpy updated(&manager, &AssetManager::specUpdated);
    QSignalSpy recycled(&manager, &AssetManager::recycle);
    manager.checkAssetSpecUpdates();
    waitRecycled(recycled, 3);
    EXPECT_EQ(updated.size(), 3);

    QList<QByteArray> paths;
    for (const auto &request : server.requests())
        paths << request.path;
    // Started in this order, but the transfers run in parallel and may arrive in any.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (QList<QByteArray>{"/cdn/obs_plugins/apps.json",
                                        "/cdn/obs_plugins/plugins.json",
                                        "/cdn/obs_plugins/product.json"}));
    // The later plug-in file wins as a whole; the app file that is not newer and the
    // error page are dropped for the built-in copies.
    EXPECT_TRUE(manager.specs(AssetType::Plugin).isEmpty());
    EXPECT_TRUE(manager.spec("CorvaneCenter").model.isEmpty());
    EXPECT_TRUE(manager.isWybApp("Tavrin"));
    EXPECT_TRUE(QFile::exists(assetDir() + "/plugins.json"));
    EXPECT_FALSE(QFile::exists(assetDir() + "/apps.json"));
    EXPECT_FALSE(QFile::exists(assetDir() + "/product.json"));
    for (const char *type : {"product", "plugin", "app"})
        EXPECT_FALSE(iniText(QStringLiteral("assets/%1/last_update_time").arg(type)).isEmpty());

    // All fresh now: the next check sends nothing.
    server.clearRequests();
    manager.checkAssetSpecUpdates();
    QTest::qWait(100);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SpecRefreshTest, NewerProductFileReplacesTable)
{
    route("/test/product.json",
          R"({"updated":"2030/01/01 00:00:00","json_spec":2,"products":[
              {"model":"Tavrin","platform":"mac","category":2,"category_s":45,"type":"app"}]})");
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    QSignalSpy recycled(&manager, &AssetManager::recycle);
    bool test = true;
    EXPECT_TRUE(manager.checkAssetSpecUpdate(AssetType::Product, &test));
    waitRecycled(recycled, 1);
    EXPECT_EQ(manager.listAllProducts(), QList<ObsProduct>{ObsTavrin});
    QStringList models;
    for (const AssetSpec &spec : manager.specs())
        models << spec.model;
    EXPECT_EQ(models, QStringList{"Tavrin"});
}

TEST_F(SpecRefreshTest, FailedDownloadChangesNothing)
{
    LoopbackHttpServer::Route cut;
    cut.body = QByteArray(64 * 1024, '{');
    cut.truncate = true;
    server.setRoute("/cdn/obs_plugins/plugins.json", cut);
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    QSignalSpy updated(&manager, &AssetManager::specUpdated);
    QSignalSpy recycled(&manager, &AssetManager::recycle);
    bool production = false;
    EXPECT_TRUE(manager.checkAssetSpecUpdate(AssetType::Plugin, &production));
    waitRecycled(recycled, 1);
    EXPECT_TRUE(updated.isEmpty());
    EXPECT_FALSE(QFile::exists(assetDir() + "/plugins.json"));
    EXPECT_TRUE(iniText("assets/plugin/last_update_time").isEmpty());
    EXPECT_EQ(manager.specs(AssetType::Plugin).size(), 1);
}

TEST_F(SpecRefreshTest, DeviceAndUnknownTypes)
{
    route("/cdn/obs_plugins/devices.json", "{}");
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    QSignalSpy recycled(&manager, &AssetManager::recycle);
    EXPECT_TRUE(manager.checkAssetSpecUpdate(AssetType::Device, nullptr));
    waitRecycled(recycled, 1);
    EXPECT_TRUE(QFile::exists(assetDir() + "/devices.json"));
    server.clearRequests();
    EXPECT_TRUE(manager.checkAssetSpecUpdate(static_cast<AssetType>(9), nullptr));
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SpecRefreshTest, ServerChoiceComesFromCallerOrIni)
{
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    QSignalSpy recycled(&manager, &AssetManager::recycle);
    setIni("assets/wyb_cloud_debug", true);
    // No choice passed in: the ini key picks the test server.
    EXPECT_TRUE(manager.checkAssetSpecUpdate(AssetType::Device, nullptr));
    waitRecycled(recycled, 1);
    QSettings(assetDir() + "/dirira.ini", QSettings::IniFormat).remove("assets/device");
    // A choice passed in wins over the ini key.
    bool test = false;
    EXPECT_TRUE(manager.checkAssetSpecUpdate(AssetType::Device, &test));
    waitRecycled(recycled, 2);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).path, "/test/devices.json");
    EXPECT_EQ(requests.at(1).path, "/cdn/obs_plugins/devices.json");
}

TEST_F(SpecRefreshTest, UnusablePeriodFallsBackToDefault)
{
    // Downloads that keep failing leave every type due, so each check sends requests.
    LoopbackHttpServer::Route cut;
    cut.body = QByteArray(1024, '{');
    cut.truncate = true;
    for (const char *name : {"product.json", "plugins.json", "apps.json"})
        server.setRoute(QByteArray("/cdn/obs_plugins/") + name, cut);
    setIni("assets/wyb_cloud_check_msec", 0);
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    QSignalSpy recycled(&manager, &AssetManager::recycle);
    manager.checkAssetSpecUpdates();
    waitRecycled(recycled, 3);
    QTest::qWait(200);
    // A zero period would re-check at once, over and over.
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(SpecRefreshTest, DestroyingManagerMidDownloadIsSafe)
{
    LoopbackHttpServer::Route slow;
    slow.body = QByteArray(100, ' ');
    slow.chunkBytes = 1;
    slow.chunkDelayMs = 100;
    server.setRoute("/cdn/obs_plugins/product.json", slow);
    {
        AssetManager manager(nullptr, nullptr);
        manager.init(assetDir());
        manager.checkAssetSpecUpdate(AssetType::Product, nullptr);
        ASSERT_TRUE(server.waitForRequests(1, 5000));
    }
    QTest::qWait(50); // no completion may reach the destroyed manager
    EXPECT_FALSE(QFile::exists(assetDir() + "/product.json"));
}

} // namespace
