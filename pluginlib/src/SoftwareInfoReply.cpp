// Reply parsing: every element through the record conversion, stable newest-first order.
#include "SoftwareInfoReply.h"

#include "pluginlib/SoftwareInfoPrivate.h"
#include "pluginlib/VersionCodeCalc.h"

#include <QJsonDocument>
#include <QVector>
#include <algorithm>

namespace Corvane {

// Decodes the body as JSON, converts each array element to a record, sorts the records by version
// number and turns them back into JSON objects. A body that is not an array skips those steps and
// gives an empty result. An element that is not an object is converted as an empty object, not
// dropped.
QJsonArray SoftwareInfoReply::parse(const QByteArray &body, int count, bool *valid)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const bool isArray = document.isArray();
    if (valid)
        *valid = isArray;
    QVector<SoftwareInfo> records;
    if (isArray) {
        const QJsonArray entries = document.array();
        records.reserve(entries.size());
        for (const QJsonValue &entry : entries)
            records.append(SoftwareInfoPrivate::fromJson(entry.toObject()));
        std::stable_sort(records.begin(), records.end(),
                         [](const SoftwareInfo &a, const SoftwareInfo &b) {
                             return VersionCodeCalc::calc(a.version)
                                    > VersionCodeCalc::calc(b.version);
                         });
        // The cut follows the sort, so count 2 over 1.0, 3.0, 2.0 keeps 3.0 and 2.0.
        if (count > 0 && count < records.size())
            records.resize(count);
    }
    QJsonArray result;
    for (const SoftwareInfo &record : records)
        result.append(SoftwareInfoPrivate::toJson(record));
    return result;
}

} // namespace Corvane
