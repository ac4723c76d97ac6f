// JSON conversion through Qt's JSON classes with the mapping of AArray.
#include "chips/Json.h"

#include <QFile>
#include <QJsonDocument>

namespace {

// Text ends at the first NUL, so bytes behind one never reach the parser or the encoded result;
// without a NUL the whole array is decoded.
QString utf8UpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

AArray json_decode(const QString &text)
{
    AArray a;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return a;
    if (doc.isObject())
        a = doc.object();
    else if (doc.isArray())
        a = doc.array();
    return a;
}

AArray json_decode_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AArray();
    return json_decode(utf8UpToNul(file.readAll()));
}

QString json_encode(const AArray &a)
{
    QJsonDocument doc;
    // A JSON array needs integer keys and no string key. An empty AArray fails the second test and
    // is written as {}, not [].
    if (a.count_str() == 0 && a.count_int() > 0)
        doc.setArray(a.toQJsonArray());
    else
        doc.setObject(a.toQJsonObject());
    return utf8UpToNul(doc.toJson());
}
