// Reads "list", "model" and "platform" of a specification file.
#include "SpecProducts.h"

#include "pluginlib/EasyIo.h"
#include "pluginlib/ModuleInfoPrivate.h"

#include <QJsonArray>

namespace Corvane {

// Reads the file's "list" array and collects the product of each entry whose model converts to a
// known product and whose platform text names the Mac. A missing "list" is not an array either, so
// it ends in the same empty result.
QList<ObsProduct> SpecProducts::forThisPlatform(const QString &specPath)
{
    QList<ObsProduct> products;
    const QJsonValue list = EasyIo::jsonFromFile(specPath).value(QLatin1String("list"));
    if (!list.isArray())
        return products;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        const ObsProduct product = ModuleInfoPrivate::toProductEnum(
            entry.value(QLatin1String("model")).toString().toStdString());
        if (product == ObsProductNone)
            continue;
        // A case-sensitive substring test: "win,mac" passes, "Mac" does not.
        if (entry.value(QLatin1String("platform")).toString().contains(QLatin1String("mac")))
            products.append(product);
    }
    return products;
}

} // namespace Corvane
