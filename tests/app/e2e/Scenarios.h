// Simulated-device scenarios for the application's end-to-end runs: picked from the all-models
// scenario, and handed to a run in a process of its own.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace e2e {

inline QString sourcePath(const char *relative)
{
    return qEnvironmentVariable("TAVRIN_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(relative);
}

// A scenario file in `dir` with the devices of the all-models scenario that have these names;
// empty when it cannot be written.
inline QString scenarioOf(const QTemporaryDir &dir, const QStringList &names)
{
    QFile all(sourcePath("tools/scenarios/all-models.json"));
    if (!all.open(QIODevice::ReadOnly))
        return {};
    QJsonObject root = QJsonDocument::fromJson(all.readAll()).object();
    QJsonArray chosen;
    for (const QJsonValue &device : root.value(QStringLiteral("devices")).toArray()) {
        if (names.contains(device.toObject().value(QStringLiteral("name")).toString()))
            chosen.append(device);
    }
    root.insert(QStringLiteral("devices"), chosen);
    const QString path = dir.filePath(QStringLiteral("scenario.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0)
        return {};
    return path;
}

// The environment of a run on the simulated devices of `scenario`.
inline QProcessEnvironment scenarioEnvironment(const QString &scenario)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TAVRIN_SIMULATE"), scenario);
    return env;
}

} // namespace e2e
