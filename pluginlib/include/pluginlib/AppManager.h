// Knows the maker's desktop applications, where they are installed and their versions.
#pragma once

#include "pluginlib/ObsProduct.h"

#include <QObject>
#include <memory>
#include <string>

namespace Corvane {

class Logger;

// Thread-bound to the creating thread.
class AppManager : public QObject
{
public:
    AppManager(Logger *logger, QObject *parent);
    ~AppManager() override;

    void init(const QString &versionFile);
    bool isInstalled(std::string model) const;
    QString getVersion(std::string model) const;
    bool contains(std::string model) const;
    // The located desktop entry (or bundle folder) of the application; empty when none.
    QString getAppFullPath(std::string model) const;

    class Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace Corvane
