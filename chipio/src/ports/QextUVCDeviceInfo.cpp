// Device record of the extension-unit port and its array form.
#include "ports/QextUVCDeviceInfo.h"

// Converts a device record from and to an array with the same seven "usb-" keys, so the output of
// toArray can rebuild the record through setParam. Since absent keys leave their fields alone, a
// record can be built up from several partial arrays.
void QextUVCDeviceInfo::setParam(const AArray &p)
{
    if (p.is_set("usb-index"))
        index = p["usb-index"].toInt();
    if (p.is_set("usb-port"))
        port = p["usb-port"].toInt();
    if (p.is_set("usb-name"))
        name = p["usb-name"].toQString();
    if (p.is_set("usb-location"))
        location = p["usb-location"].toQString();
    if (p.is_set("usb-vid"))
        vid = p["usb-vid"].toInt();
    if (p.is_set("usb-pid"))
        pid = p["usb-pid"].toInt();
    if (p.is_set("usb-serialNum"))
        serialNum = p["usb-serialNum"].toQString();
}

AArray QextUVCDeviceInfo::toArray() const
{
    AArray a;
    a["usb-port"] = AArray::Value(int(port));
    a["usb-index"] = AArray::Value(int(index));
    a["usb-name"] = AArray::Value(name);
    a["usb-location"] = AArray::Value(location);
    a["usb-vid"] = AArray::Value(int(vid));
    a["usb-pid"] = AArray::Value(int(pid));
    a["usb-serialNum"] = AArray::Value(serialNum);
    return a;
}

bool QextUVCDeviceInfo::isComplete() const
{
    // port and index are not tested, so a record can be complete while its index is still -1.
    return !name.isEmpty() && !location.isEmpty() && !serialNum.isEmpty() && vid != 0 && pid != 0;
}
