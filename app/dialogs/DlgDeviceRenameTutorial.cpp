// The rename tutorial.
#include "dialogs/DlgDeviceRenameTutorial.h"

#include <QPushButton>
#include <QStackedWidget>

// Builds a wizard of four pages, with a footer whose navigation buttons are hidden, on top of the
// shared tutorial frame. Pages and footer come first, then finishTutorial(), which fills their
// texts and shows the first page. The owner therefore has to call resetCurrentStack() to bring up
// the re-plug page.
DlgDeviceRenameTutorial::DlgDeviceRenameTutorial(QWidget *parent, QString pid)
    : DeviceTutorialCore(parent, std::move(pid))
{
    addPicturePage("pageRemoveDevice", "imgRemove", { 199, 60, 298, 140 },
        ":/images/img_remove_device.png", "lblUninstallInfo", { 100, 400, 496, 50 },
        "LAB_REMOVE_DEVICE");
    addCommandPage();
    addPicturePage("pageInsertDevice", "imgInsertDevice", { 199, 60, 298, 140 },
        ":/images/img_insert_device.png", "lblInsertInfo", { 100, 400, 496, 50 },
        "LAB_INSERT_DEVICE");
    addPicturePage("pageReplug", "imgReplug", { 139, 60, 418, 140 }, ":/images/img_replug.png",
        "lblReplugInfo", { 100, 400, 496, 50 }, "LAB_RE_PLGUN_DEVICE");
    buildFooter({ { nullptr, nullptr, 40, false }, { "btnPrevious", "LAB_PREVIOUS", 0, false },
        { nullptr, nullptr, 30, false }, { "btnNext", "LAB_NEXT", 0, false },
        { nullptr, nullptr, 40, true }, { "btnOk", "LAB_CLOSE", 0, false },
        { nullptr, nullptr, 30, false } });
    finishTutorial();
    // The clean-up steps have no counterpart on this platform: only the re-plug page is used,
    // so the wizard never navigates.
    button("btnPrevious")->hide();
    button("btnNext")->hide();
}

void DlgDeviceRenameTutorial::resetCurrentStack()
{
    button("btnPrevious")->setEnabled(false);
    button("btnNext")->setEnabled(true);
    uninstallButton()->setEnabled(true);
    // Selects by position, not by name: with four pages this is index 3, `pageReplug`. That page
    // must remain the last one added.
    stack()->setCurrentIndex(stack()->count() - 1);
}
