// Turns a software-information reply body into the delivered, sorted release list.
#pragma once

#include <QByteArray>
#include <QJsonArray>

namespace Corvane {

// Stateless; reentrant. Never throws, whatever the bytes.
class SoftwareInfoReply
{
public:
    // Records sorted newest first and cut to count when count > 0; *valid tells whether
    // the body was a JSON array (an empty list is delivered otherwise).
    static QJsonArray parse(const QByteArray &body, int count, bool *valid);
};

} // namespace Corvane
