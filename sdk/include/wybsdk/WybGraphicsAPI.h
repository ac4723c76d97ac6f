// Graphics back ends of the media framework and the flip methods of its transforms.
#pragma once

#include <cstdint>

namespace WYBSDK {
namespace Graph {

enum class WybGraphicsAPI : int32_t {
    OpenGL = 0,
    Vulkan = 1,
    D3D11 = 2,
    Nvidia = 3,   // NVIDIA multimedia elements, NVMM memory
    Qualcomm = 4, // Qualcomm elements, GBM memory
};

// 1..7; mapped to the media framework's values by Utility::getFlipMethod.
enum class WybFlipMethod : int32_t {};

} // namespace Graph
} // namespace WYBSDK
