// One product row of the product table.
#pragma once

#include <string>

namespace Corvane::ModuleInfo {

// Plain value type. -1 in a number: the service has no entry for the product.
struct Spec
{
    std::string model;
    int p_id = -1;
    int category = -1;
    int category_s = -1;
    std::string type;
    std::string region;
    bool visible = false;
};

} // namespace Corvane::ModuleInfo
