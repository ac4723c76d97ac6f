// Names of the device models, in enumeration order.
#include "core/CommonDefine.h"

#include <array>

namespace CorvModels {
namespace {
// The position in this list is the model's enumeration value, so a new model needs its name at the
// matching place; a list that is too short still compiles and leaves null pointers at its end.
constexpr std::array<const char *, CORV_DEVICE_COUNT> kModelNames = {
    "Nevorn",  "Tevorn",   "RalornDUO1", "RalornDUO2", "NevornG2", "Vilorn",  "Sitorn",
    "Kelorn",  "KelornV2", "Lamorn",     "DavornPRO",  "Davorn",   "Jasorn",  "NevornPro",
    "Belorn",  "BelornG2", "MedornG2",   "Yadorn",     "Lodask",   "LodaskG2", "Holesk",
    "Mirresk", "Fenesk",   "Darresk",    "Bolesk",     "DarreskR", "DarreskL", "Hilorn",
    "Varond",  "Tisond",   "VarondG2"};
} // namespace

QString modelName(int type)
{
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (type < 0 || type >= CORV_DEVICE_COUNT)
        return {};
    return QString::fromLatin1(kModelNames[static_cast<size_t>(type)]);
}

bool isPcie(int type)
{
    return type == CORV_DEVICE_TEVORN || type == CORV_DEVICE_RALORNDUO1
           || type == CORV_DEVICE_RALORNDUO2 || type == CORV_DEVICE_VILORN
           || type == CORV_DEVICE_SITORN;
}
} // namespace CorvModels
