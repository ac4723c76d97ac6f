// Model enumeration, serial-channel states and the per-model names shared by every part of the
// application.
#pragma once

#include <QMetaType>
#include <QString>

// The application's device models. The values are stored nowhere, but the model catalogue and
// the page factory are keyed by them, so they never change.
enum CORV_DEVICE_TYPE {
    CORV_DEVICE_NEVORN = 0,
    CORV_DEVICE_TEVORN = 1,
    CORV_DEVICE_RALORNDUO1 = 2,
    CORV_DEVICE_RALORNDUO2 = 3,
    CORV_DEVICE_NEVORNG2 = 4,
    CORV_DEVICE_VILORN = 5,
    CORV_DEVICE_SITORN = 6,
    CORV_DEVICE_KELORN = 7,
    CORV_DEVICE_KELORNV2 = 8,
    CORV_DEVICE_LAMORN = 9,
    CORV_DEVICE_DAVORNPRO = 10,
    CORV_DEVICE_DAVORN = 11,
    CORV_DEVICE_JASORN = 12,
    CORV_DEVICE_NEVORNPRO = 13,
    CORV_DEVICE_BELORN = 14,
    CORV_DEVICE_BELORNG2 = 15,
    CORV_DEVICE_MEDORNG2 = 16,
    CORV_DEVICE_YADORN = 17,
    CORV_DEVICE_LODASK = 18,
    CORV_DEVICE_LODASKG2 = 19,
    CORV_DEVICE_HOLESK = 20,
    CORV_DEVICE_MIRRESK = 21,
    CORV_DEVICE_FENESK = 22,
    CORV_DEVICE_DARRESK = 23,
    CORV_DEVICE_BOLESK = 24,
    CORV_DEVICE_DARRESKR = 25,
    CORV_DEVICE_DARRESKL = 26,
    CORV_DEVICE_HILORN = 27,
    CORV_DEVICE_VAROND = 28,
    CORV_DEVICE_TISOND = 29,
    CORV_DEVICE_VARONDG2 = 30,
    CORV_DEVICE_COUNT = 31,
    CORV_DEVICE_UNKNOWN = -1
};

// State of a device's serial debug channel: pages pause their polling while the device switches
// its debug mode (0, 2) and resume with a fresh controller afterwards (1, 3).
enum DEVICE_CDC_STATE {
    DEVICE_CDC_SWITCH_ON_STARTED = 0,
    DEVICE_CDC_ON = 1,
    DEVICE_CDC_SWITCH_OFF_STARTED = 2,
    DEVICE_CDC_OFF = 3
};

Q_DECLARE_METATYPE(CORV_DEVICE_TYPE)
Q_DECLARE_METATYPE(DEVICE_CDC_STATE)

namespace CorvModels {
// The model name of a type as the page classes spell it ("NevornG2" for Widget<Model>Taskbar);
// empty for a value outside 0 to 30.
QString modelName(int type);
// True for the five PCIe models, which get only their page bar.
bool isPcie(int type);
} // namespace CorvModels
