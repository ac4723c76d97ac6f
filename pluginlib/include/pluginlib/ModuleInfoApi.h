// Product table of the maker's products and software-information queries by product.
#pragma once

#include "pluginlib/ModuleInfoSpec.h"
#include "pluginlib/ObsProduct.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

namespace Corvane {

// Thread-bound: every operation runs on the thread that created the object, which is
// also where `infoFound` and `errorOccurred` are emitted and where a callback given to
// downloadLatestInfo runs (from the event loop, or at once for a product the service does
// not know).
class ModuleInfoApi : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(ObsProduct, const QJsonArray &)>;

    explicit ModuleInfoApi(QObject *parent = nullptr);
    ~ModuleInfoApi() override;

    bool refreshSpec(const QJsonObject &file);
    ModuleInfo::Spec findSpec(ObsProduct product) const;
    ObsProduct findProduct(const std::string &model) const;
    QList<ObsProduct> getAllProducts() const;
    void downloadLatestInfo(ObsProduct product, int count, Callback callback);
    void downloadLatestInfo(ObsProduct product, int os, int count, Callback callback);
    void downloadAllInfo(int count);
    void setDebugEnabled(bool enabled);

signals:
    void infoFound(Corvane::ObsProduct product, const QJsonArray &infos);
    void errorOccurred(const QString &error);

public slots:
    void onInfoFound(int product, int category1, int category2, const QJsonArray &infos);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Corvane
