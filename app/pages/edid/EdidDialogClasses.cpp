#include "pages/edid/EdidDialogClasses.h"

#define TAVRIN_EDID_DIALOG_IMPL(Name)                                                              \
    Name::Name(QWidget *parent, QString deviceKey)                                                 \
        : EdidDialogCore(parent, deviceKey, *edid::modelRow(QStringLiteral(#Name)))                \
    {                                                                                              \
    }

TAVRIN_EDID_DIALOG_IMPL(DlgNevornG2Hdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgLamornHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgKelornV2Hdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgLodaskG2Hdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgBelornG2Hdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgNevornProHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgYadornHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgKelornHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgNevornHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgVilornHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgSitornHdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgRalornDUO1Hdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgRalornDUO2Hdmi)
TAVRIN_EDID_DIALOG_IMPL(DlgTevornHdmi)
