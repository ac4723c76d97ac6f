// Record naming one USB video device that the extension-unit port can reach.
#pragma once

#include "chips/AArray.h"

#include <QString>

// Value type; reentrant.
class QextUVCDeviceInfo
{
public:
    QextUVCDeviceInfo() = default;

    void clear() { *this = QextUVCDeviceInfo(); }
    // Takes each device key that the array holds; the others stay as they are.
    void setParam(const AArray &param);
    // "usb-port", "usb-index", "usb-name", "usb-location", "usb-vid", "usb-pid",
    // "usb-serialNum", numbers as integers and texts as UTF-8.
    AArray toArray() const;
    // Name, location and serial number present, vendor and product id non-zero.
    bool isComplete() const;

    int32_t port = 0;
    QString name;
    int32_t index = -1;
    QString location;
    int32_t pid = 0;
    int32_t vid = 0;
    QString serialNum;
};
