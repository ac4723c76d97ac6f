// Release entries to and from JSON; visibility by status, region and show date.
#include "pluginlib/SoftwareInfoPrivate.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>

namespace Corvane {

namespace {

// Maps release entries between JSON and SoftwareInfo and decides whether an entry is shown in a
// region. Reading and writing use the same keys and carry the ids as decimal text, so ids survive
// a round trip. The string forms wrap the object forms. A number whose key is absent keeps the
// value passed in, which fromJson uses to preserve the defaults of SoftwareInfo.
int numberOf(const QJsonObject &object, const char *key, int current)
{
    if (!object.contains(QLatin1String(key)))
        return current;
    // Numbers travel as decimal text; anything else (a JSON number too) reads as 0.
    bool ok = false;
    // A JSON value that is not a string turns into empty text here, which fails to convert: "42"
    // gives 42, while 42 without quotes and "4x" give 0.
    const int value = object.value(QLatin1String(key)).toString().toInt(&ok, 10);
    return ok ? value : 0;
}

// A missing key and a value that is not a string both read as empty text.
QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

SoftwareInfo SoftwareInfoPrivate::fromJson(const QJsonObject &object)
{
    SoftwareInfo info;
    info.p_name = textOf(object, "p_name");
    info.description = textOf(object, "description");
    info.p_model = textOf(object, "p_model");
    info.p_id = numberOf(object, "p_id", info.p_id);
    info.p_category = numberOf(object, "p_category", info.p_category);
    info.p_category_s = numberOf(object, "p_category_s", info.p_category_s);
    info.version = textOf(object, "version");
    info.download_global = textOf(object, "download_global");
    info.download_ftp = textOf(object, "download_ftp");
    info.url = textOf(object, "url");
    info.status = textOf(object, "status");
    info.show_date = textOf(object, "show_date");
    info.country = textOf(object, "country");
    return info;
}

QJsonObject SoftwareInfoPrivate::toJson(const SoftwareInfo &info)
{
    QJsonObject object;
    object.insert(QStringLiteral("p_name"), info.p_name);
    object.insert(QStringLiteral("description"), info.description);
    object.insert(QStringLiteral("p_model"), info.p_model);
    // Ids are written as text because numberOf reads only text; a JSON number would come back as
    // 0.
    object.insert(QStringLiteral("p_id"), QString::number(info.p_id));
    object.insert(QStringLiteral("p_category"), QString::number(info.p_category));
    object.insert(QStringLiteral("p_category_s"), QString::number(info.p_category_s));
    object.insert(QStringLiteral("version"), info.version);
    object.insert(QStringLiteral("download_global"), info.download_global);
    object.insert(QStringLiteral("download_ftp"), info.download_ftp);
    object.insert(QStringLiteral("url"), info.url);
    object.insert(QStringLiteral("status"), info.status);
    object.insert(QStringLiteral("show_date"), info.show_date);
    object.insert(QStringLiteral("country"), info.country);
    return object;
}

// Text that is not a JSON object gives an empty object, and so an entry with default ids and empty
// texts. No error is reported.
SoftwareInfo SoftwareInfoPrivate::fromString(const QString &text)
{
    return fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
}

QString SoftwareInfoPrivate::toString(const SoftwareInfo &info)
{
    return QString::fromUtf8(QJsonDocument(toJson(info)).toJson(QJsonDocument::Indented));
}

// An entry must pass status, region and date in turn. Only the exact status "1" passes; an empty
// status hides the entry.
bool SoftwareInfoPrivate::visible(const SoftwareInfo &info, const QString &region)
{
    if (info.status != QLatin1String("1"))
        return false;
    // The country is checked only for a region named in regions(). "US" passes with country
    // "cn,us" and fails with "de" or an empty country; "br" is not listed, so it filters nothing.
    if (!region.isEmpty() && regions().contains(region, Qt::CaseInsensitive)
        && !info.country.contains(region, Qt::CaseInsensitive))
        return false;
    if (!info.show_date.isEmpty()) {
        const QDate first = QDate::fromString(info.show_date, QStringLiteral("yyyy-MM-dd"));
        // An entry appears on its show date itself, by the local calendar. A date that does not
        // parse does not hide it.
        if (first.isValid() && first > QDate::currentDate())
            return false;
    }
    return true;
}

// Searched as plain text by visible; a region left out of this list is not filtered by country.
QString SoftwareInfoPrivate::regions()
{
    return QStringLiteral("cn,cz,fr,de,hu,it,jp,nl,pl,pt,ru,es,tw,us");
}

// Tolerant parsing accepts an address with stray characters, and full encoding makes them fit for
// a request: a space in the path becomes %20.
QString SoftwareInfoPrivate::downloadUrl(const SoftwareInfo &info)
{
    return QUrl(info.download_global, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

} // namespace Corvane
