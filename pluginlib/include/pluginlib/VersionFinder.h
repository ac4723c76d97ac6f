// Chooses which version of each plug-in fits the installed streaming program and plug-in centre.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace Corvane {

class Logger;

// Not thread-safe: used from its owner's thread only.
class VersionFinder
{
public:
    explicit VersionFinder(Logger *logger);
    ~VersionFinder();

    void setPluginData(const QString &folder);
    void addModule(const QString &module, const QJsonArray &dependencies);
    void removeModule(const QString &module);
    void refreshModuleInfo(const QString &module);
    QString findLatestVersion(const QString &module);
    QStringList listAvailableVersions(const QString &module, const QString &region);
    bool obsCapable(const QString &module, const QString &version);
    bool centerCapable(const QString &module, const QString &version);
    QJsonObject findLatestInfo(const QString &module, const QString &region);
    QJsonObject findInfo(const QString &module, const QString &version);
    QJsonObject findDeps(const QString &module, const QString &version);

    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace Corvane
