// Posts software-information queries and turns replies into sorted release lists.
#include "pluginlib/SoftwareInfoApi.h"

#include "net/NetworkAsyncCommand.h"
#include "pluginlib/ServiceConfig.h"
#include "pluginlib/SoftwareInfoPrivate.h"
#include "pluginlib/VersionCodeCalc.h"

#include <QJsonDocument>
#include <QVector>
#include <algorithm>

namespace Corvane {

namespace {

constexpr int kDefaultOs = 7;

QJsonArray parseReply(const QByteArray &body, int count, bool *valid)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    *valid = document.isArray();
    QVector<SoftwareInfo> records;
    if (*valid) {
        const QJsonArray entries = document.array();
        records.reserve(entries.size());
        for (const QJsonValue &entry : entries)
            records.append(SoftwareInfoPrivate::fromJson(entry.toObject()));
        std::stable_sort(records.begin(), records.end(),
                         [](const SoftwareInfo &a, const SoftwareInfo &b) {
                             return VersionCodeCalc::calc(a.version)
                                    > VersionCodeCalc::calc(b.version);
                         });
        if (count > 0 && count < records.size())
            records.resize(count);
    }
    QJsonArray result;
    for (const SoftwareInfo &record : records)
        result.append(SoftwareInfoPrivate::toJson(record));
    return result;
}

} // namespace

SoftwareInfoApi::SoftwareInfoApi(bool debug, QObject *parent) : QObject(parent), m_debug(debug)
{
    connect(this, &SoftwareInfoApi::recycle, this, &SoftwareInfoApi::sweep);
}

SoftwareInfoApi::~SoftwareInfoApi()
{
    for (auto &[key, command] : m_running) {
        if (!command->finished())
            command->abort();
    }
    // Releasing waits for each transfer and its checking thread.
    m_running.clear();
}

QString SoftwareInfoApi::getServerUrl() const
{
    return m_debug ? ServiceConfig::softwareInfoTestUrl() : ServiceConfig::softwareInfoUrl();
}

void SoftwareInfoApi::setDebugEnabled(bool enabled)
{
    m_debug = enabled;
    qInfo().noquote() << "Use SoftwareInfoApi server" << getServerUrl();
}

void SoftwareInfoApi::downloadLatestInfo(int productId, int category, int subCategory, int count,
                                         Callback callback)
{
    downloadLatestInfo(productId, category, subCategory, kDefaultOs, count, std::move(callback));
}

void SoftwareInfoApi::downloadLatestInfo(int productId, int category, int subCategory, int os,
                                         int count, Callback callback)
{
    const QString url = getServerUrl();
    qDebug() << "downloadLatestInfo" << productId << category << subCategory;

    RequestSetting setting;
    setting.url = url.toStdString();
    setting.postType = 0;
    setting.formFields.emplace_back("os", std::to_string(os));
    if (productId > 0)
        setting.formFields.emplace_back("p_id", std::to_string(productId));
    if (category > 0)
        setting.formFields.emplace_back("p_category", std::to_string(category));
    if (subCategory > 0)
        setting.formFields.emplace_back("p_category_s", std::to_string(subCategory));
    setting.formFields.emplace_back("corvane_api", ServiceConfig::softwareInfoFormKey().toStdString());
    setting.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");

    auto command = std::make_shared<NetworkAsyncCommand>();
    auto handleReply = [this, productId, category, subCategory, count,
                        callback](ReplyHandle reply) {
        const int code = reply ? reply->curlCode.load() : -1;
        if (code != 0) {
            const char *text = reply && reply->errorText ? reply->errorText(code)
                                                         : curlErrorText(code);
            const QString message = (text && *text) ? QString::fromUtf8(text)
                                                    : QStringLiteral("No error interpreter");
            qCritical().noquote() << "downloadLatestInfo" << productId << category << subCategory
                                  << message;
            emit errorOccurred(message);
        } else {
            const char *data = reply->handler ? reply->handler->getData() : nullptr;
            bool valid = false;
            const QJsonArray infos = parseReply(QByteArray(data ? data : ""), count, &valid);
            if (valid)
                qDebug() << "downloadLatestInfo done" << productId << category << subCategory
                         << infos.size();
            else
                qDebug() << "downloadLatestInfo: invalid json" << productId << category
                         << subCategory;
            if (callback)
                callback(infos);
            else
                emit infoFound(productId, category, subCategory, infos);
        }
        emit recycle();
    };
    command->post(setting, {}, handleReply);
    m_running.emplace(command.get(), command);
}

void SoftwareInfoApi::sweep()
{
    for (auto it = m_running.begin(); it != m_running.end();) {
        if (it->second->finished())
            it = m_running.erase(it);
        else
            ++it;
    }
}

} // namespace Corvane
