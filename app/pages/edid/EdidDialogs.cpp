#include "pages/edid/EdidDialogs.h"

#include "pages/edid/EdidDialogClasses.h"
#include "pages/edid/EdidGatedDialogs.h"

#include <QDialog>

QDialog *createEdidDialog(CORV_DEVICE_TYPE type, QWidget *parent, const QString &deviceKey)
{
    switch (type) {
    case CORV_DEVICE_NEVORNG2:
        return new DlgNevornG2Hdmi(parent, deviceKey);
    case CORV_DEVICE_LAMORN:
        return new DlgLamornHdmi(parent, deviceKey);
    case CORV_DEVICE_KELORNV2:
        return new DlgKelornV2Hdmi(parent, deviceKey);
    case CORV_DEVICE_LODASKG2:
        return new DlgLodaskG2Hdmi(parent, deviceKey);
    case CORV_DEVICE_BELORNG2:
        return new DlgBelornG2Hdmi(parent, deviceKey);
    case CORV_DEVICE_NEVORNPRO:
        return new DlgNevornProHdmi(parent, deviceKey);
    case CORV_DEVICE_YADORN:
        return new DlgYadornHdmi(parent, deviceKey);
    case CORV_DEVICE_KELORN:
        return new DlgKelornHdmi(parent, deviceKey);
    case CORV_DEVICE_NEVORN:
        return new DlgNevornHdmi(parent, deviceKey);
    case CORV_DEVICE_VILORN:
        return new DlgVilornHdmi(parent, deviceKey);
    case CORV_DEVICE_SITORN:
        return new DlgSitornHdmi(parent, deviceKey);
    case CORV_DEVICE_RALORNDUO1:
        return new DlgRalornDUO1Hdmi(parent, deviceKey);
    case CORV_DEVICE_RALORNDUO2:
        return new DlgRalornDUO2Hdmi(parent, deviceKey);
    case CORV_DEVICE_MEDORNG2:
        return new DlgMedornG2Hdmi(parent, deviceKey);
    case CORV_DEVICE_JASORN:
        return new DlgJasornHdmi(parent, deviceKey);
    case CORV_DEVICE_TEVORN:
        return new DlgTevornHdmi(parent, deviceKey);
    default:
        return nullptr;
    }
}
