// The EDID dialog of a model, from the page factory; the two dialogs of their own form register
// here beside the classes of the common core.
#include "pages/edid/EdidDialogs.h"

#include "catalog/PageFactory.h"
#include "pages/edid/EdidGatedDialogs.h"

#include <QDialog>

TAVRIN_REGISTER_PAGE(CORV_DEVICE_MEDORNG2, PageRole::EdidDialog, DlgMedornG2Hdmi,
    new DlgMedornG2Hdmi(parent, args.deviceKey));
TAVRIN_REGISTER_PAGE(CORV_DEVICE_JASORN, PageRole::EdidDialog, DlgJasornHdmi,
    new DlgJasornHdmi(parent, args.deviceKey));

QDialog *createEdidDialog(CORV_DEVICE_TYPE type, QWidget *parent, const QString &deviceKey)
{
    QWidget *widget = PageFactory::instance().create(
        type, PageRole::EdidDialog, parent, PageArgs { deviceKey, {} });
    auto *dialog = qobject_cast<QDialog *>(widget);
    // Only dialogs are registered under this role.
    Q_ASSERT(dialog || !widget);
    if (!dialog)
        delete widget;
    return dialog;
}
