// Feeds arbitrary bytes as a specification or product file to the entry parser, the USB
// and GPU rules, the version finder and the product table.
#include "pluginlib/AssetSpecPrivate.h"
#include "pluginlib/ModuleInfoApi.h"
#include "pluginlib/VersionFinder.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <cstddef>
#include <cstdint>

// Parses the input as JSON and runs each entry of its list array through the specification rules,
// discarding the results. The version finder gains one module per entry and is queried straight
// after, so later lookups see all the earlier entries as well. Input that is not a JSON object
// becomes an empty one: the loop then does nothing, but the product table still receives it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does.
    // Everything is static because the function runs many times in one process, which may hold
    // only one application object.
    static int argc = 1;
    static char name[] = "fuzz_assetspec";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QJsonObject file = QJsonDocument::fromJson(bytes).object();
    Corvane::VersionFinder finder(nullptr);
    for (const QJsonValue &value : file.value(QLatin1String("list")).toArray()) {
        const Corvane::AssetSpec spec = Corvane::AssetSpecPrivate::fromJson(value.toObject());
        for (const QString &region : {QString(), QStringLiteral("CN"), QStringLiteral("us")}) {
            for (const QString &version : {QString(), QStringLiteral("1.0.19"), spec.version})
                (void)Corvane::AssetSpecPrivate::usbSpec(spec, {region, version});
        }
        (void)Corvane::AssetSpecPrivate::gpuReady(spec.gpuSpec, spec.gpuSpec);
        (void)Corvane::AssetSpecPrivate::gpuReady(spec.usbSpec, spec.gpuSpec);
        finder.addModule(spec.model, spec.deps);
        (void)finder.findLatestVersion(spec.model);
        (void)finder.obsCapable(spec.model, spec.version);
        (void)finder.findDeps(spec.model, QStringLiteral("*"));
    }
    Corvane::ModuleInfoApi products;
    (void)products.refreshSpec(file);
    return 0;
}
