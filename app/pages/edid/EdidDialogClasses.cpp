/*
 * Defines the constructor of each model's EDID dialog and registers the class as that model's
 * page. The constructor only picks a row: it looks the class name up as text and passes the result
 * to the core, which builds the form, fetches the card and fills the fields. The lookup result is
 * dereferenced unchecked, so a row must exist under exactly that name.
 */
#include "pages/edid/EdidDialogClasses.h"

#include "catalog/PageFactory.h"

// Defines the class and registers it as its model's EDID dialog.
#define TAVRIN_EDID_DIALOG_IMPL(Name, type)                                                        \
    Name::Name(QWidget *parent, QString deviceKey)                                                 \
        : EdidDialogCore(parent, deviceKey, *edid::modelRow(QStringLiteral(#Name)))                \
    {                                                                                              \
    }                                                                                              \
    TAVRIN_REGISTER_PAGE(type, PageRole::EdidDialog, Name, new Name(parent, args.deviceKey))

// For this line the lookup key is the text "DlgNevornG2Hdmi", so renaming a class means renaming
// its row too.
TAVRIN_EDID_DIALOG_IMPL(DlgNevornG2Hdmi, CORV_DEVICE_NEVORNG2);
TAVRIN_EDID_DIALOG_IMPL(DlgLamornHdmi, CORV_DEVICE_LAMORN);
TAVRIN_EDID_DIALOG_IMPL(DlgKelornV2Hdmi, CORV_DEVICE_KELORNV2);
TAVRIN_EDID_DIALOG_IMPL(DlgLodaskG2Hdmi, CORV_DEVICE_LODASKG2);
TAVRIN_EDID_DIALOG_IMPL(DlgBelornG2Hdmi, CORV_DEVICE_BELORNG2);
TAVRIN_EDID_DIALOG_IMPL(DlgNevornProHdmi, CORV_DEVICE_NEVORNPRO);
TAVRIN_EDID_DIALOG_IMPL(DlgYadornHdmi, CORV_DEVICE_YADORN);
TAVRIN_EDID_DIALOG_IMPL(DlgKelornHdmi, CORV_DEVICE_KELORN);
TAVRIN_EDID_DIALOG_IMPL(DlgNevornHdmi, CORV_DEVICE_NEVORN);
TAVRIN_EDID_DIALOG_IMPL(DlgVilornHdmi, CORV_DEVICE_VILORN);
TAVRIN_EDID_DIALOG_IMPL(DlgSitornHdmi, CORV_DEVICE_SITORN);
TAVRIN_EDID_DIALOG_IMPL(DlgRalornDUO1Hdmi, CORV_DEVICE_RALORNDUO1);
TAVRIN_EDID_DIALOG_IMPL(DlgRalornDUO2Hdmi, CORV_DEVICE_RALORNDUO2);
TAVRIN_EDID_DIALOG_IMPL(DlgTevornHdmi, CORV_DEVICE_TEVORN);
