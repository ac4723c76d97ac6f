// Text forms of the SDK's format and value records.
#include "wybsdk/WybToString.h"

#include "wybsdk/GstHelper.h"

#include <glib.h>

namespace WYBSDK {
namespace Utility {

// Turns formats, sizes, rates, colours and devices into text through overloads that build on each
// other. A source device's text starts with the common device text and then appends the text of
// each capability; a video capability in turn calls the overloads for its format and resolution.
// Formats, transports and device types without a text here come out as UNKNOWN instead of failing.
// No state is kept beyond a constant name table, so the calls need no order.
std::string toString(const WybVideoFormat &format)
{
    static const char *const kNames[] = {
        nullptr, "YUY2", "UYVY", "I420", "YV12", "NV12", "NV21", "P010", "RGB",
        "BGR",   "JPEG", "H.264", "H.265", "TS", "RGBA", "BGRA", "BGRX",
    };
    const int value = static_cast<int>(format);
    // Entry 0 is null, and a std::string must not be built from that, so the range starts at 1: 16
    // gives BGRX, while 0 and 17 give UNKNOWN.
    if (value >= 1 && value <= 16)
        return kNames[value];
    return "UNKNOWN";
}

std::string toString(const WybResolution &resolution)
{
    return std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
}

std::string toString(const WybFrameRate &frameRate)
{
    return std::to_string(frameRate.numerator) + "/" + std::to_string(frameRate.denominator);
}

std::string toString(const WybColor &color)
{
    return "RGBA(" + std::to_string(color.red) + ", " + std::to_string(color.green) + ", "
            + std::to_string(color.blue) + ", " + std::to_string(color.alpha) + ")";
}

std::string toString(const WybBackground &background)
{
    std::string text = "Type: " + std::to_string(background.type);
    if (background.type == 1) {
        // The length -1 means the text is read up to its first zero unit. The result is a new
        // buffer, or null when the conversion fails; the image part is then empty, and g_free
        // accepts the null.
        gchar *utf8 = g_ucs4_to_utf8(reinterpret_cast<const gunichar *>(background.image.getString()),
                                     -1, nullptr, nullptr, nullptr);
        text += ", Image: ";
        text += utf8 ? utf8 : "";
        g_free(utf8);
        return text;
    }
    return text + ", Color: " + toString(background.color);
}

std::string toString(const Device::WybTransportType &transport)
{
    switch (transport) {
    case Device::WybTransportType::USB:
        return "USB";
    case Device::WybTransportType::Thunderbolt:
        return "THUNDERBOLT";
    case Device::WybTransportType::Virtual:
        return "VIRTUAL";
    default:
        // PCI has no text of its own in log lines.
        return "UNKNOWN";
    }
}

std::string toString(const Device::WybDeviceType &type)
{
    switch (type) {
    case Device::WybDeviceType::VideoSource:
        return "VIDEO SOURCE";
    case Device::WybDeviceType::AudioSource:
        return "AUDIO SOURCE";
    default:
        return "UNKNOWN";
    }
}

std::string toString(const Device::WybDeviceEvent &event)
{
    // Any value other than Arrived reads as REMOVED.
    return event == Device::WybDeviceEvent::Arrived ? "ARRIVED" : "REMOVED";
}

std::string toString(const Device::WybVideoDeviceFrameRate &frameRate)
{
    return "Min:" + toString(frameRate.min) + " Max:" + toString(frameRate.max);
}

std::string toString(const Device::WybDevice &device)
{
    return std::string("Display Name: ") + device.displayName.getString() + " ID: "
            + device.id.getString() + " Container ID: " + device.containerId.getString()
            + " Transport Type: " + toString(device.transport)
            + " Built-In: " + (device.builtIn ? "True" : "False");
}

namespace {

// A source device's record text followed by its capabilities, written back to back.
template <class SourceDevice>
std::string withCapabilities(const SourceDevice &device)
{
    // The cast picks the overload for the plain device. Passing the derived type would pick the
    // overload that called this template, and the two would call each other without end.
    std::string text = toString(static_cast<const Device::WybDevice &>(device)) + " Caps: ";
    for (unsigned long i = 0; i < device.capabilities.size(); ++i)
        text += toString(device.capabilities.at(i));
    return text;
}

} // namespace

std::string toString(const Device::WybVideoDeviceCapability &capability)
{
    // The closing space separates this capability from the next one, since withCapabilities adds
    // nothing between them.
    return "Format: " + toString(capability.format) + " Resolution: "
            + toString(capability.resolution) + " ";
}

std::string toString(const Device::WybVideoSourceDevice &device)
{
    return withCapabilities(device);
}

std::string toString(const Device::WybAudioDeviceCapability &capability)
{
    std::string text = "Format: " + getAudioFormat(capability.format).second
            + " Sample Rate: " + std::to_string(capability.sampleRate) + " Channels: ";
    // Each channel value brings its own space, so 1 and 2 give "1 2 "; an empty list ends the text
    // after "Channels: ".
    for (unsigned long i = 0; i < capability.channels.size(); ++i)
        text += std::to_string(capability.channels.at(i)) + " ";
    return text;
}

std::string toString(const Device::WybAudioSourceDevice &device)
{
    return withCapabilities(device);
}

} // namespace Utility
} // namespace WYBSDK
