#include "pages/edid/EdidDialogs.h"

#include <QDialog>

QDialog *createEdidDialog(CORV_DEVICE_TYPE type, QWidget *parent, const QString &deviceKey)
{
    Q_UNUSED(type);
    Q_UNUSED(parent);
    Q_UNUSED(deviceKey);
    return nullptr;
}
