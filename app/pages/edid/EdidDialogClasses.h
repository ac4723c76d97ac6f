// The EDID dialog classes of the models: each is the common core with its model's row.
#pragma once

#include "pages/edid/EdidDialogCore.h"

// Only the constructor taking a device key is offered, so these classes always get their card
// through the core's fetchCard(), not from the caller. The signature must match the one the
// implementation macro defines. The class's closing semicolon is inside the macro, so uses need
// none.
#define TAVRIN_EDID_DIALOG(Name)                                                                   \
    class Name : public EdidDialogCore                                                             \
    {                                                                                              \
        Q_OBJECT                                                                                   \
    public:                                                                                        \
        Name(QWidget *parent, QString deviceKey);                                                  \
    };

// Each name here needs its implementation line as well, otherwise its constructor is declared but
// undefined and linking fails once used.
TAVRIN_EDID_DIALOG(DlgNevornG2Hdmi)
TAVRIN_EDID_DIALOG(DlgLamornHdmi)
TAVRIN_EDID_DIALOG(DlgKelornV2Hdmi)
TAVRIN_EDID_DIALOG(DlgLodaskG2Hdmi)
TAVRIN_EDID_DIALOG(DlgBelornG2Hdmi)
TAVRIN_EDID_DIALOG(DlgNevornProHdmi)
TAVRIN_EDID_DIALOG(DlgYadornHdmi)
TAVRIN_EDID_DIALOG(DlgKelornHdmi)
TAVRIN_EDID_DIALOG(DlgNevornHdmi)
TAVRIN_EDID_DIALOG(DlgVilornHdmi)
TAVRIN_EDID_DIALOG(DlgSitornHdmi)
TAVRIN_EDID_DIALOG(DlgRalornDUO1Hdmi)
TAVRIN_EDID_DIALOG(DlgRalornDUO2Hdmi)
TAVRIN_EDID_DIALOG(DlgTevornHdmi)

#undef TAVRIN_EDID_DIALOG
