// The multi-device notice.
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "ui/AccessibleNames.h"

#include "dialogs/BoxRows.h"

// Builds the box wholly from its BoxRows row; updateTranslate() writes that row's texts again
// through the installed translators.
DlgMultiDeviceMessageBox::DlgMultiDeviceMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::multiDevice(), parent)
{
    finishFrame();
}

void DlgMultiDeviceMessageBox::updateTranslate()
{
    applyFormTexts();
    AccessibleNames::refresh(this);
}
