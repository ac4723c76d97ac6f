// Runs a box's own event loop over a page or dialog that may be deleted while the box waits.
#include "ui/ModalBox.h"

#include "ui/PageRetirement.h"

ModalAnswer runModal(QDialog *box, const QObject *standsOn)
{
    Q_ASSERT(standsOn);
    // A box over a page that has been taken away would ask about a device that has gone.
    if (PageRetirement::isRetired(standsOn))
        return ModalAnswer::wentMeanwhile();
    const QPointer<QDialog> boxAlive(box);
    const QPointer<const QObject> ownerAlive(standsOn);
    // QDialog::exec() itself returns when its dialog is deleted under it, or hidden.
    const int result = box->exec();
    if (!boxAlive || !ownerAlive || PageRetirement::isRetired(standsOn))
        return ModalAnswer::wentMeanwhile();
    return ModalAnswer::ended(result);
}
