// One plug-in or application specification entry and its kind.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace Corvane {

// Scoped so the generic value names stay out of the namespace.
enum class AssetType : int { None = 0, Device = 1, Plugin = 2, App = 3, Product = 4 };

// Plain value type; a default record is what lookups answer for an unknown model.
struct AssetSpec
{
    QString title;
    QString model;
    QString version;
    QJsonObject usbSpec;
    QString platform;
    QJsonArray deps;
    AssetType assetType = AssetType::None;
    QJsonObject gpuSpec;
};

} // namespace Corvane
