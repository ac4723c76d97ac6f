// The EDID dialogs' box: confirm a restore of the default EDID, report an EDID import.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// The translation file of a language index; only English, traditional Chinese and Japanese have
// files of their own here, every other index gives English.
QString changeLanguageFile(int index);

// Thread-bound (GUI thread). exec() gives 1 for OK; 0 for Cancel, the close button and Escape.
// Each show method fills title, picture and message; those that say so hide Cancel, and none
// shows it again.
class DlgEDIDMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgEDIDMessageBox(QWidget *parent = nullptr);

    void showEDIDImportState(bool success);
    void showEDIDDefaultMessage();
    void showEDIDApply();
    void showSaveEDIDMessage();
    // Loads the stored language's file into a translator that lives as long as the box and is
    // consulted first by every translation meanwhile, then asks for a restart.
    void showChangeLanguageMessage();

private:
    void fill(const char *titleKey, const char *picture, const char *messageKey, bool hideCancel);
};
