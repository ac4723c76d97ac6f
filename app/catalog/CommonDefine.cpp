// Names of the device models, from the model catalogue.
#include "catalog/CommonDefine.h"

#include "catalog/ModelCatalog.h"

namespace CorvModels {

QString modelName(int type)
{
    const ModelEntry *entry = ModelCatalog::find(type);
    return entry ? QString::fromLatin1(entry->model) : QString();
}

bool isPcie(int type)
{
    const ModelEntry *entry = ModelCatalog::find(type);
    return entry && entry->pcie;
}
} // namespace CorvModels
