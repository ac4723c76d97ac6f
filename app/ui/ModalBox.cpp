// Runs a box's own event loop over a page or dialog that may be deleted while the box waits.
#include "ui/ModalBox.h"

ModalAnswer runModal(QDialog *box, const QObject *standsOn)
{
    Q_ASSERT(standsOn);
    const QPointer<QDialog> boxAlive(box);
    const QPointer<const QObject> ownerAlive(standsOn);
    // QDialog::exec() itself returns when its dialog is deleted under it.
    const int result = box->exec();
    if (!boxAlive || (standsOn && !ownerAlive))
        return ModalAnswer::wentMeanwhile();
    return ModalAnswer::ended(result);
}
