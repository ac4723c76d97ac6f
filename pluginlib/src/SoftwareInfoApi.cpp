// Posts software-information queries and turns replies into sorted release lists.
#include "pluginlib/SoftwareInfoApi.h"

#include "SoftwareInfoReply.h"
#include "net/NetworkAsyncCommand.h"
#include "pluginlib/ServiceConfig.h"

namespace Corvane {

namespace {

// Sends form queries for release lists and hands the parsed entries to a callback or, without one,
// to the infoFound signal. Each request is a command held in m_running. Its reply is parsed on the
// request layer's thread, then delivery is queued to this object's thread. Delivery ends with the
// recycle signal, which makes sweep drop finished commands. The server is chosen when a request is
// made, so switching the debug flag leaves running requests alone.
constexpr int kDefaultOs = 7;

} // namespace

SoftwareInfoApi::SoftwareInfoApi(bool debug, QObject *parent) : QObject(parent), m_debug(debug)
{
    // Both the success and the error path emit recycle, so either one triggers the clean-up.
    connect(this, &SoftwareInfoApi::recycle, this, &SoftwareInfoApi::sweep);
}

SoftwareInfoApi::~SoftwareInfoApi()
{
    // All unfinished transfers are aborted before the first release, so their endings overlap
    // instead of being waited out in turn. The reply handlers use this object, so the commands
    // must be gone before it is.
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

// Runs one query. On a transfer error only errorOccurred is emitted and the callback is not
// called, so a caller that waits for an answer needs both.
void SoftwareInfoApi::downloadLatestInfo(int productId, int category, int subCategory, int os,
                                         int count, Callback callback)
{
    const QString url = getServerUrl();
    qDebug() << "downloadLatestInfo" << productId << category << subCategory;

    RequestSetting setting;
    setting.url = url.toStdString();
    setting.postType = 0;
    setting.formFields.emplace_back("os", std::to_string(os));
    // Ids of 0 or below mean no filter and are left out: product 5 with category 0 and subcategory
    // 0 sends os, p_id and corvane_api.
    if (productId > 0)
        setting.formFields.emplace_back("p_id", std::to_string(productId));
    if (category > 0)
        setting.formFields.emplace_back("p_category", std::to_string(category));
    if (subCategory > 0)
        setting.formFields.emplace_back("p_category_s", std::to_string(subCategory));
    setting.formFields.emplace_back("corvane_api", ServiceConfig::softwareInfoFormKey().toStdString());
    setting.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");

    auto command = std::make_shared<NetworkAsyncCommand>();
    // The reply arrives on the request layer's checking thread; what it yields is handed to
    // the owner's thread, so receivers connected without a context object and callbacks that
    // touch the owner's state run where the owner lives. A client destroyed meanwhile drops
    // the queued delivery with its own events.
    auto handleReply = [this, productId, category, subCategory, count,
                        callback](ReplyHandle reply) {
        // A null reply is treated as code -1 and so takes the error path; past that branch the
        // reply is known to exist.
        const int code = reply ? reply->curlCode.load() : -1;
        if (code != 0) {
            // The reply's own interpreter is preferred over curlErrorText; a null or empty text
            // falls back to the fixed message.
            const char *text = reply && reply->errorText ? reply->errorText(code)
                                                         : curlErrorText(code);
            const QString message = (text && *text) ? QString::fromUtf8(text)
                                                    : QStringLiteral("No error interpreter");
            qCritical().noquote() << "downloadLatestInfo" << productId << category << subCategory
                                  << message;
            QMetaObject::invokeMethod(
                this,
                [this, message] {
                    emit errorOccurred(message);
                    emit recycle();
                },
                Qt::QueuedConnection);
            return;
        }
        // Missing data is parsed as empty text. The bytes are read as a zero-terminated string, so
        // the content ends at the first zero byte.
        const char *data = reply->handler ? reply->handler->getData() : nullptr;
        bool valid = false;
        const QJsonArray infos
            = SoftwareInfoReply::parse(QByteArray(data ? data : ""), count, &valid);
        // Validity changes only the log line. After an invalid reply the receiver still gets the
        // array that parse returned.
        if (valid)
            qDebug() << "downloadLatestInfo done" << productId << category << subCategory
                     << infos.size();
        else
            qDebug() << "downloadLatestInfo: invalid json" << productId << category << subCategory;
        QMetaObject::invokeMethod(
            this,
            [this, productId, category, subCategory, callback, infos] {
                if (callback)
                    callback(infos);
                else
                    emit infoFound(productId, category, subCategory, infos);
                // Comes after the delivery, so receivers have run before finished commands are
                // released.
                emit recycle();
            },
            Qt::QueuedConnection);
    };
    command->post(setting, {}, handleReply);
    // Keeps the command alive after this method returns. When called on the owner's thread, the
    // queued delivery cannot run before this line, because it needs the event loop.
    m_running.emplace(command.get(), command);
}

// A command whose delivery has run but which is not finished yet stays in the map until a later
// recycle or the destructor. Erasing returns the next position, which keeps the loop valid.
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
