// The library's client of the software-information service.
#pragma once

#include <QJsonArray>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

class NetworkAsyncCommand;

namespace Corvane {

// Thread-bound to its owner's thread: a query's callback runs and its signals are emitted
// there, from the owner's event loop, whichever thread finished the transfer. Only the
// owner's thread touches the running requests.
class SoftwareInfoApi : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QJsonArray &)>;

    explicit SoftwareInfoApi(bool debug = false, QObject *parent = nullptr);
    ~SoftwareInfoApi() override;

    QString getServerUrl() const;
    void setDebugEnabled(bool enabled);

    void downloadLatestInfo(int productId, int category, int subCategory, int count,
                            Callback callback);
    void downloadLatestInfo(int productId, int category, int subCategory, int os, int count,
                            Callback callback);

signals:
    void infoFound(int product, int category1, int category2, const QJsonArray &infos);
    void recycle();
    void errorOccurred(const QString &error);

private:
    void sweep();

    std::map<NetworkAsyncCommand *, std::shared_ptr<NetworkAsyncCommand>> m_running;
    bool m_debug = false;
};

} // namespace Corvane
