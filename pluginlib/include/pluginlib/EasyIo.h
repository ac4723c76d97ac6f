// Whole-file JSON and text reading and writing, and copying a built-in resource to disk.
#pragma once

#include <QJsonObject>
#include <QString>

namespace Corvane {

// Stateless; reentrant. Never throws; failures show only in the result.
class EasyIo
{
public:
    static bool jsonToFile(const QString &path, const QJsonObject &object, bool compact);
    static QJsonObject jsonFromFile(const QString &path);
    static bool stringToFile(const QString &path, const QString &text);
    static QString stringFromFile(const QString &path);
    static QString saveResourceFile(const QString &resourcePath);
};

} // namespace Corvane
