// Whole-file helpers over QFile; failures only show in the results.
#include "pluginlib/EasyIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTextStream>

namespace Corvane {

// Reads and writes whole files as JSON or UTF-8 text, and unpacks Qt resources into the temporary
// folder. The methods are independent of each other and hold no state; a QFile local to the call
// closes its handle on every exit. Writers report whether the file could be opened, while readers
// return an empty value on failure.
bool EasyIo::jsonToFile(const QString &path, const QJsonObject &object, bool compact)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Only opening is reported; a short write shows up as an unreadable file later.
    file.write(QJsonDocument(object).toJson(compact ? QJsonDocument::Compact
                                                    : QJsonDocument::Indented));
    file.close();
    return true;
}

// A file that cannot be opened, invalid JSON and a root that is an array all give the same empty
// object, so callers cannot tell them apart.
QJsonObject EasyIo::jsonFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Simplifying folds every whitespace run, inside string values too; the
    // specification files are written without meaningful runs of blanks.
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return {};
    return document.object();
}

bool EasyIo::stringToFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream << text;
    // The stream buffers its output, so it is flushed while the file is still open.
    stream.flush();
    file.close();
    return true;
}

// An empty result means either an empty file or one that could not be opened. The Text flag is not
// set, so line endings arrive unchanged.
QString EasyIo::stringFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

// A path outside the resource system is logged and returned as it came; a resource that does not
// exist gives an empty string.
QString EasyIo::saveResourceFile(const QString &resourcePath)
{
    if (!resourcePath.startsWith(QLatin1String(":/"))) {
        qCritical().noquote() << "not a resource file" << resourcePath;
        return resourcePath;
    }
    const QFileInfo resource(resourcePath);
    if (!resource.exists())
        return {};

    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    QString candidate = folder.filePath(resource.fileName());
    int counter = 1;
    // QFile::copy refuses to overwrite, so the target name must be free. If an old "tool.bin"
    // cannot be removed, "tool-1.bin" is tried, then "tool-2.bin", and so on.
    while (QFile::exists(candidate)) {
        QFile old(candidate);
        if (old.remove())
            break;
        qCritical().noquote() << "Unable to remove" << QFileInfo(candidate).fileName()
                              << old.error() << old.errorString();
        candidate = folder.filePath(QStringLiteral("%1-%2.%3")
                                        .arg(resource.baseName())
                                        .arg(counter)
                                        .arg(resource.suffix()));
        ++counter;
    }

    QFile source(resourcePath);
    if (!source.copy(candidate))
        qCritical().noquote() << resource.fileName() << source.error() << source.errorString();
    // Files copied out of resources are read-only; owner write access lets a later call remove or
    // replace this one.
    QFile::setPermissions(candidate, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return candidate;
}

} // namespace Corvane
