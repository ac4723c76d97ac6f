// A throw-away home for asset tests: XDG folders, asset folder, content server routes.
#pragma once

#include "LoopbackHttpServer.h"
#include "pluginlib/ServiceConfig.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Gives each derived test its own home folder and local content server, and puts the process
// environment back afterwards. SetUp saves four variables, points them into the temporary folder,
// reloads the service configuration and then sets both content addresses to the server. TearDown
// restores the variables before it reloads, so the configuration is read again under the real
// environment.
class AssetHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            m_saved.append(qgetenv(name));
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_DATA_DIRS", home.filePath("system").toUtf8());
        QDir().mkpath(assetDir());
        Corvane::ServiceConfig::reload();
        ASSERT_TRUE(Corvane::ServiceConfig::setContentBaseUrl(server.baseUrl() + "/cdn/obs_plugins/"));
        ASSERT_TRUE(Corvane::ServiceConfig::setContentTestBaseUrl(server.baseUrl() + "/test/"));
    }

    void TearDown() override
    {
        // The order must match the list in SetUp, because saved values are found by index.
        const char *names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
        for (int i = 0; i < 4; ++i) {
            // A null array means the variable was unset, which differs from set but empty.
            if (m_saved.at(i).isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], m_saved.at(i));
        }
        Corvane::ServiceConfig::reload();
    }

    QString assetDir() const { return home.filePath("assets"); }

    void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir home;
    LoopbackHttpServer server;

private:
    QList<QByteArray> m_saved;
};
