// Products that a specification file lists for this platform.
#pragma once

#include "pluginlib/ObsProduct.h"

#include <QList>
#include <QString>

namespace Corvane {

// Stateless; reentrant.
class SpecProducts
{
public:
    // In file order, duplicates kept; entries whose model is not a known product are
    // skipped. Empty for a missing or malformed file.
    static QList<ObsProduct> forThisPlatform(const QString &specPath);
};

} // namespace Corvane
