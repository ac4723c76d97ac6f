// Knows the maker's streaming-program plug-ins on this platform and their installed versions.
#pragma once

#include "pluginlib/ObsProduct.h"

#include <QObject>
#include <memory>
#include <string>

namespace Corvane {

class Logger;

// Thread-bound to the creating thread.
class PluginManager : public QObject
{
    Q_OBJECT
public:
    PluginManager(Logger *logger, QObject *parent);
    ~PluginManager() override;

    void init(const QString &versionFile);
    void refresh(const QString &specPath);
    bool isInstalled(std::string model) const;
    QString getVersion(std::string model) const;
    bool contains(std::string model) const;
    QString getUninstaller(std::string model) const;

    // The streaming program's settings folders, in lookup order: native, then flatpak.
    static QStringList obsSettingsCandidates();

    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace Corvane
