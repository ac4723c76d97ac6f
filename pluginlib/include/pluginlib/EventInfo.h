// Event record accepted by the asset manager's event operations (no field is read).
#pragma once

#include <string>

namespace Corvane {

struct EventInfo
{
    int id = 0;
    std::string name;
    std::string payload;
};

} // namespace Corvane
