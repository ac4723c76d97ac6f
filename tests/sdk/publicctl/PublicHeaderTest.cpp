// The public controller header compiles on its own, before any other SDK header.
#include <wybsdk/WybWYBDeviceController.h>

#include <type_traits>

static_assert(!std::is_copy_constructible_v<WYBSDK::Device::Controller::WybWYBDeviceController>,
    "a controller owns its implementation alone");
