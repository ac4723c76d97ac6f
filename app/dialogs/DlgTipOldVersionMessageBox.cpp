// The old-firmware reminder.
#include "dialogs/DlgTipOldVersionMessageBox.h"

#include "dialogs/BoxRows.h"
#include "dialogs/DialogLinks.h"

#include <QPushButton>

DlgTipOldVersionMessageBox::DlgTipOldVersionMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::tipOldVersion(), parent)
{
    finishFrame();
    // Both pages that open this box lead to the NevornG2 downloads, the one page that carries
    // the firmware updater for them.
    connect(button("btnOk"), &QPushButton::clicked, this, [this] {
        // Over the page: this box is about to go.
        DialogLinks::open(DialogLinks::page("/product-detail/NevornG2#download"), parentWidget());
        done(1);
    });
}
