// The public controller's methods that reach the implementation, as one table shared by tests.
#pragma once

#include <wybsdk/WybWYBDeviceController.h>

#include <functional>
#include <vector>

namespace publicctl_test {

// Which results a method logs with its failure line.
enum class Logs {
    AllButNotSupported, // anything but 0 and -2
    AllButZero, // anything but 0, -2 included
    AllButNoVideo, // anything but 0 and -27 (getVideoInfo)
};

struct MethodRow
{
    const char *function;
    const char *failureText;
    Logs logs;
    // Calls the method with value-initialised arguments (null for a buffer).
    std::function<int(WYBSDK::Device::Controller::WybWYBDeviceController &)> call;
};

// Every method of the controller but close and the stubs, in the order of the class.
const std::vector<MethodRow> &allMethods();

} // namespace publicctl_test
