// Parsing of specification entries, platform tests, GPU readiness and the USB id filter.
#pragma once

#include "pluginlib/AssetSpec.h"

#include <QMap>
#include <QString>

namespace Corvane {

struct AssetUsbId
{
    QString vid;
    QString pid;
};

struct AssetUsbSpec
{
    QString name;
    QMap<QString, AssetUsbId> ids; // by device model name
    bool autoHidden = false;
    bool cdcEnabled = false;
};

// Stateless; reentrant.
class AssetSpecPrivate
{
public:
    struct AssetUsbFilter
    {
        QString region;  // any letter case; empty: no region override
        QString version; // dotted asset version; empty: every id passes
    };

    static AssetSpec fromJson(const QJsonObject &entry);
    static AssetType toAssetType(const QString &text);
    static bool supportsMac(const AssetSpec &spec);
    static bool supportsWin(const AssetSpec &spec);
    static bool hasDependencies(const AssetSpec &spec);
    static QString assetType(const AssetSpec &spec);
    static QString typeToString(AssetType type);
    static bool gpuReady(const QJsonObject &gpuInfo, const QJsonObject &requirement);
    static AssetUsbSpec usbSpec(const AssetSpec &spec, const AssetUsbFilter &filter);
    static AssetUsbSpec usbSpec(const QJsonObject &usbSpec, const AssetUsbFilter &filter);
};

} // namespace Corvane
