// Entry point through which a settings page opens its model's EDID dialog.
#pragma once

#include "catalog/CommonDefine.h"

#include <QString>

class QDialog;
class QWidget;

// Creates the EDID dialog of a model (the page factory's EdidDialog role) for the device with
// the given key (the SDK device identifier the page already uses), with `parent` as its parent;
// nullptr for a model without one.
//
// How a page uses it: connect the dialog's notifyDebugState() signal (where the dialog is an
// EdidDialogCore) to the page's own relink stop, then activateWindow(), raise() and run it
// modally through runModal() (ui/ModalBox.h). The run answers QDialog::Accepted when a device
// action (Apply, Restore Defaults, an HDMI version change, an EDID import, a failed phone/tablet
// detection) has made the card restart its EDID: the page then fetches its controller again
// from the SDK bridge. Rejected means the user closed it; nothing further is needed. The dialog
// does not delete itself: the page deletes it (deleteLater) when the run returns, or leaves it
// to the parent.
QDialog *createEdidDialog(CORV_DEVICE_TYPE type, QWidget *parent, const QString &deviceKey);
