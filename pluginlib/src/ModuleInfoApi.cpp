// Loads the product table and asks the software-information service per product.
#include "pluginlib/ModuleInfoApi.h"

#include "pluginlib/EasyIo.h"
#include "pluginlib/ModuleInfoPrivate.h"
#include "pluginlib/SoftwareInfoApi.h"

#include <QDateTime>
#include <QMap>

namespace Corvane {

namespace {

// Keeps a table of products and uses it to translate between ObsProduct values and the three
// numbers the software-information client works with. The table starts from a built-in resource
// and can be replaced by a newer one through refreshSpec. Requests look up a product's numbers and
// go to the client; its signal is mapped back to a product and emitted again. Products without
// support are answered at once with an empty list.
constexpr char kBuiltInProductFile[] = ":/wyb-product/product.json";
// Both time stamps are parsed with this pattern; text that does not fit it yields an invalid time,
// which counts as the earliest.
constexpr char kTimeFormat[] = "yyyy/MM/dd hh:mm:ss";
constexpr int kDefaultOs = 7;

// Invalid times sort before every valid one; two invalid times are equal.
bool earlier(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return b.isValid();
    if (!b.isValid())
        return false;
    return a < b;
}

} // namespace

struct ModuleInfoApi::Impl
{
    std::unique_ptr<SoftwareInfoApi> client;
    // Keeps table order, which decides the winner in findProduct and onInfoFound. A product listed
    // in two rows appears twice here but once in specs, with the data of the later row.
    QList<ObsProduct> products;
    QMap<ObsProduct, ModuleInfo::Spec> specs;
    // Time stamp of the accepted table, kept as text; while it is empty, refreshSpec skips the age
    // comparison.
    QString updated;
};

ModuleInfoApi::ModuleInfoApi(QObject *parent) : QObject(parent), d(std::make_unique<Impl>())
{
    registerObsProductMetaType();
    // If the resource cannot be read, the object is refused and the table simply starts empty.
    refreshSpec(EasyIo::jsonFromFile(QString::fromLatin1(kBuiltInProductFile)));
    d->client = std::make_unique<SoftwareInfoApi>(false, nullptr);
    connect(d->client.get(), &SoftwareInfoApi::infoFound, this, &ModuleInfoApi::onInfoFound);
    connect(d->client.get(), &SoftwareInfoApi::errorOccurred, this,
            &ModuleInfoApi::errorOccurred);
}

// Connections are cut before the client is destroyed, so nothing it emits while going down can
// reach this half-destroyed object.
ModuleInfoApi::~ModuleInfoApi()
{
    d->client->disconnect();
    disconnect(d->client.get(), nullptr, this, nullptr);
    d->client.reset();
    d->products.clear();
}

// Returns false and leaves the current table untouched if the file is malformed or not strictly
// newer; an equal time stamp is refused too. True means the table was replaced, even if no row
// passed the filters below.
bool ModuleInfoApi::refreshSpec(const QJsonObject &file)
{
    if (file.isEmpty() || !file.contains(QLatin1String("updated"))
        || !file.contains(QLatin1String("json_spec"))
        || !(file.value(QLatin1String("json_spec")).toDouble(0) > 0)
        || !file.value(QLatin1String("products")).isArray())
        return false;

    const QString updated = file.value(QLatin1String("updated")).toString();
    if (!d->updated.isEmpty()) {
        const QDateTime stored = QDateTime::fromString(d->updated, QLatin1String(kTimeFormat));
        const QDateTime offered = QDateTime::fromString(updated, QLatin1String(kTimeFormat));
        if (!earlier(stored, offered))
            return false;
    }

    // From here on nothing can fail, so the old table is dropped only once the new one has been
    // accepted.
    d->updated = updated;
    d->products.clear();
    d->specs.clear();
    const QJsonArray rows = file.value(QLatin1String("products")).toArray();
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        ModuleInfo::Spec spec;
        spec.model = row.value(QLatin1String("model")).toString().toStdString();
        spec.visible = row.value(QLatin1String("visible")).toBool(false);
        const QString platform = row.value(QLatin1String("platform")).toString();
        if (!platform.contains(QLatin1String("mac")))
            continue;
        // Missing numbers become 0, not -1, so a row has to state -1 explicitly to mark a product
        // as unsupported.
        spec.p_id = row.value(QLatin1String("p_id")).toInt(0);
        spec.category = row.value(QLatin1String("category")).toInt(0);
        spec.category_s = row.value(QLatin1String("category_s")).toInt(0);
        spec.type = row.value(QLatin1String("type")).toString().toStdString();
        spec.region = row.value(QLatin1String("region")).toString().toStdString();
        const ObsProduct product = ModuleInfoPrivate::toProductEnum(spec.model);
        if (product == ObsProductNone)
            continue;
        d->products.append(product);
        d->specs.insert(product, spec);
    }
    return true;
}

// An unknown product gives a spec with p_id 0 and an empty result is not signalled otherwise, so
// callers should not read 0 as a table entry.
ModuleInfo::Spec ModuleInfoApi::findSpec(ObsProduct product) const
{
    const auto it = d->specs.constFind(product);
    if (it != d->specs.constEnd())
        return it.value();
    ModuleInfo::Spec missing;
    missing.p_id = 0;
    return missing;
}

// Compares the model exactly, including case, and returns the first match in table order.
ObsProduct ModuleInfoApi::findProduct(const std::string &model) const
{
    for (ObsProduct product : d->products) {
        if (d->specs.value(product).model == model)
            return product;
    }
    return ObsProductNone;
}

QList<ObsProduct> ModuleInfoApi::getAllProducts() const
{
    return d->products;
}

void ModuleInfoApi::downloadLatestInfo(ObsProduct product, int count, Callback callback)
{
    downloadLatestInfo(product, kDefaultOs, count, std::move(callback));
}

void ModuleInfoApi::downloadLatestInfo(ObsProduct product, int os, int count, Callback callback)
{
    const ModuleInfo::Spec spec = findSpec(product);
    // A -1 in any of the three numbers means there is nothing to ask for.
    if (spec.p_id != -1 && spec.category != -1 && spec.category_s != -1) {
        SoftwareInfoApi::Callback forward;
        // The client's callback carries just the list, so the product is captured by value for the
        // time the answer arrives.
        if (callback)
            forward = [callback, product](const QJsonArray &infos) { callback(product, infos); };
        d->client->downloadLatestInfo(spec.p_id, spec.category, spec.category_s, os, count,
                                      forward);
        return;
    }
    qDebug() << "ModuleInfoApi" << spec.model.c_str() << "no support";
    // This answer is delivered before the method returns, through the callback if there is one and
    // otherwise through the signal, never both.
    if (callback)
        callback(product, QJsonArray());
    else
        emit infoFound(product, QJsonArray());
}

void ModuleInfoApi::downloadAllInfo(int count)
{
    // A copy: answers for unknown products are emitted synchronously to receivers.
    const QList<ObsProduct> products = d->products;
    for (ObsProduct product : products)
        downloadLatestInfo(product, kDefaultOs, count, {});
}

void ModuleInfoApi::setDebugEnabled(bool enabled)
{
    d->client->setDebugEnabled(enabled);
}

// Finds the product by comparing the three numbers. If two products share them, the first in the
// table gets the answer; if none matches, the answer is dropped.
void ModuleInfoApi::onInfoFound(int product, int category1, int category2,
                                const QJsonArray &infos)
{
    for (ObsProduct candidate : d->products) {
        const ModuleInfo::Spec spec = d->specs.value(candidate);
        if (spec.p_id == product && spec.category == category1 && spec.category_s == category2) {
            emit infoFound(candidate, infos);
            // Leaving right after the emit also means the loop does not continue over a list that
            // a receiver may have changed through refreshSpec.
            return;
        }
    }
}

} // namespace Corvane
