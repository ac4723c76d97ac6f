// Conversions between products and model strings, and tests of a product row.
#pragma once

#include "pluginlib/ModuleInfoSpec.h"
#include "pluginlib/ObsProduct.h"

#include <QString>
#include <string>

namespace Corvane {

// Stateless; reentrant.
class ModuleInfoPrivate
{
public:
    static QString toModelString(ObsProduct product);
    static ObsProduct toProductEnum(const std::string &model);
    static bool isDevice(const ModuleInfo::Spec &spec);
    static bool isPlugin(const ModuleInfo::Spec &spec);
    static bool isApp(const ModuleInfo::Spec &spec);
    static bool available(const ModuleInfo::Spec &spec);
    static bool regionUnlocked(const ModuleInfo::Spec &spec, const QString &region);
};

} // namespace Corvane
