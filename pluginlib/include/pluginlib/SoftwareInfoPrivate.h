// Conversions of release entries to and from JSON, and the region visibility rule.
#pragma once

#include "pluginlib/SoftwareInfo.h"

#include <QJsonObject>

namespace Corvane {

// Stateless; reentrant.
class SoftwareInfoPrivate
{
public:
    static SoftwareInfo fromJson(const QJsonObject &object);
    static QJsonObject toJson(const SoftwareInfo &info);
    static SoftwareInfo fromString(const QString &text);
    static QString toString(const SoftwareInfo &info);
    // Published ("status" "1"), offered in the region when the region is a known one,
    // and not before its "show_date".
    static bool visible(const SoftwareInfo &info, const QString &region);
    static QString regions();
    static QString downloadUrl(const SoftwareInfo &info);
};

} // namespace Corvane
