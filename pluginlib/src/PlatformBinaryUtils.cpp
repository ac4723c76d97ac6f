// Version of an installed bundle (Info.plist short version) or AppStream metainfo.
#include "pluginlib/PlatformBinaryUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

namespace Corvane {

namespace {

// Reads the version of an installed bundle from its XML files. The property list decides when it
// exists; a metainfo file is looked for only when there is none. A bundle path that does not exist
// gives an empty string, while a missing declaration gives the constant below. Both readers stream
// through the file token by token.
const QString kNoDeclaredVersion = QStringLiteral("1.0.0");

// Flat scan of key/string pairs; nested dictionaries land in the same map and a key
// whose value is not a string stores nothing.
QHash<QString, QString> plistStrings(const QString &plistPath)
{
    // A key that occurs twice keeps its last value, since insert replaces the earlier one.
    QHash<QString, QString> values;
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("key")) {
            reader.readNext();
            const QString key = reader.text().toString();
            // Skips the closing key tag and the white space, stopping at the value's start tag.
            // For a key followed by a string element holding 2.1, the reader then stands on the
            // string tag and the next token is the text 2.1.
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isStartElement())
                    break;
            }
            if (reader.isStartElement() && reader.name() == QLatin1String("string")) {
                reader.readNext();
                values.insert(key, reader.text().toString());
            }
        }
        // Moves the outer loop on; without it a token that is no key would be looked at forever.
        reader.readNext();
    }
    file.close();
    return values;
}

QString metainfoInside(const QString &folder)
{
    // The folder itself is searched before share/metainfo. Sorting by name makes the pick
    // repeatable when several files match.
    for (const QString &sub : {QString(), QStringLiteral("/share/metainfo")}) {
        const QDir dir(folder + sub);
        const QStringList found =
            dir.entryList({QStringLiteral("*.metainfo.xml"), QStringLiteral("*.appdata.xml")},
                          QDir::Files, QDir::Name);
        if (!found.isEmpty())
            return dir.filePath(found.first());
    }
    return {};
}

} // namespace

QString PlatformBinaryUtils::macosBundleVersion(const QString &bundlePath)
{
    if (!QFileInfo::exists(bundlePath))
        return {};
    const QString plist = QStringLiteral("%1/Contents/Info.plist").arg(bundlePath);
    // The file's presence settles the source: a plist that cannot be opened or lacks the key gives
    // 1.0.0, and metainfo is not tried.
    if (QFileInfo::exists(plist)) {
        const QHash<QString, QString> values = plistStrings(plist);
        return values.value(QStringLiteral("CFBundleShortVersionString"), kNoDeclaredVersion);
    }
    const QString metainfo = metainfoInside(bundlePath);
    if (!metainfo.isEmpty())
        return appStreamVersion(metainfo);
    return kNoDeclaredVersion;
}

QString PlatformBinaryUtils::appStreamVersion(const QString &metainfoPath)
{
    QFile file(metainfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return kNoDeclaredVersion;
    QXmlStreamReader reader(&file);
    // Limits the match to release elements between the releases tags. An entry without a version
    // is passed over, so a list of "", "2.3", "2.2" gives "2.3".
    bool inReleases = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("releases"))
            inReleases = true;
        else if (reader.isEndElement() && reader.name() == QLatin1String("releases"))
            inReleases = false;
        else if (inReleases && reader.isStartElement()
                 && reader.name() == QLatin1String("release")) {
            // Releases are listed newest first.
            const QString version = reader.attributes().value(QLatin1String("version")).toString();
            if (!version.isEmpty())
                return version;
        }
    }
    return kNoDeclaredVersion;
}

// The result is empty either way; a path that does not exist also logs a warning.
QString PlatformBinaryUtils::windowsFileVersion(const QString &path)
{
    if (!QFileInfo::exists(path))
        qWarning().noquote() << path << "not found";
    return {};
}

} // namespace Corvane
