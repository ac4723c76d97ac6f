// Feeds arbitrary bytes to the software-information reply parser and the record rules.
#include "SoftwareInfoReply.h"
#include "net/StringHandler.h"
#include "pluginlib/SoftwareInfoPrivate.h"

#include <QJsonObject>
#include <cstddef>
#include <cstdint>

// Passes the input through the response handler, parses what the handler collected into a list,
// and applies the visibility and download rules to each record. The raw bytes also go straight to
// the single-record text parser, so that one is reached even when the list comes out empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    StringHandler handler;
    // The length is split into an item size of 1 and a count of all bytes.
    handler.handleData(body.constData(), 1, static_cast<unsigned long>(body.size()));
    (void)handler.getResponse();
    bool valid = false;
    const QJsonArray list = Corvane::SoftwareInfoReply::parse(handler.getData(), 3, &valid);
    for (const QJsonValue &value : list) {
        const Corvane::SoftwareInfo info = Corvane::SoftwareInfoPrivate::fromJson(value.toObject());
        (void)Corvane::SoftwareInfoPrivate::visible(info, QStringLiteral("us"));
        (void)Corvane::SoftwareInfoPrivate::downloadUrl(info);
    }
    (void)Corvane::SoftwareInfoPrivate::fromString(QString::fromUtf8(body));
    return 0;
}
