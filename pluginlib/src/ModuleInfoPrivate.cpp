// Product enumeration to model string and back; tests of a product row.
#include "pluginlib/ModuleInfoPrivate.h"

#include <array>
#include <utility>

namespace Corvane {

namespace {

// Converts between product enumeration values and model strings through one constant table, and
// tests spec rows by type, ids and region. Both conversions scan that table from the top, so a
// product is known to either direction only once it has a row. A failed lookup gives an empty
// string or ObsProductNone, which callers have to test for.
struct ModelName
{
    ObsProduct product;
    const char *model;
};

// Order of the conversion table; lookups take the first match.
constexpr std::array<ModelName, 15> kModels{{
    {ObsCorvaneCenter, "CorvaneCenter"},
    {ObsCorvaneCenterPro, "CorvaneCenterPro"},
    {ObsJasorn, "Jasorn"},
    {ObsJasornFirmware, "Jasorn Firmware"},
    {ObsNevornG2, "NevornG2"},
    {ObsKelorn, "Kelorn"},
    {ObsLamorn, "Lamorn"},
    {ObsCorvaneSorrine, "CorvaneSorrine"},
    {ObsCorvaneTrelline, "CorvaneTrelline"},
    {ObsCorvaneVelintra, "CorvaneVelintra"},
    {ObsCorvaneDuvessa, "CorvaneDuvessa"},
    {ObsCorvaneNimbrel, "CorvaneNimbrel"},
    {ObsCorvanePelmora, "CorvanePelmora"},
    {ObsTavrin, "Tavrin"},
    {ObsOstrelle, "Ostrelle"},
}};

} // namespace

void registerObsProductMetaType()
{
    // Registered under both spellings, so a lookup by type name succeeds with or without the
    // namespace.
    qRegisterMetaType<Corvane::ObsProduct>("Corvane::ObsProduct");
    qRegisterMetaType<Corvane::ObsProduct>("ObsProduct");
}

QString ModuleInfoPrivate::toModelString(ObsProduct product)
{
    for (const ModelName &entry : kModels) {
        if (entry.product == product)
            return QString::fromUtf8(entry.model);
    }
    return {};
}

// Compares the whole string and minds case: "CorvaneCenterPro" does not stop at the
// "CorvaneCenter" row, and "jasorn" yields ObsProductNone.
ObsProduct ModuleInfoPrivate::toProductEnum(const std::string &model)
{
    for (const ModelName &entry : kModels) {
        if (model == entry.model)
            return entry.product;
    }
    return ObsProductNone;
}

bool ModuleInfoPrivate::isDevice(const ModuleInfo::Spec &spec)
{
    return spec.type == "device";
}

bool ModuleInfoPrivate::isPlugin(const ModuleInfo::Spec &spec)
{
    return spec.type == "plugin";
}

bool ModuleInfoPrivate::isApp(const ModuleInfo::Spec &spec)
{
    return spec.type == "app";
}

// A single id still at -1 makes the row unavailable; 0 counts as set.
bool ModuleInfoPrivate::available(const ModuleInfo::Spec &spec)
{
    return spec.p_id != -1 && spec.category != -1 && spec.category_s != -1;
}

// Substring test ignoring case: "US" is found in "cn,us". An empty region argument matches too.
bool ModuleInfoPrivate::regionUnlocked(const ModuleInfo::Spec &spec, const QString &region)
{
    if (spec.region.empty())
        return true;
    return QString::fromStdString(spec.region).contains(region, Qt::CaseInsensitive);
}

} // namespace Corvane
