// The EDID dialogs' box.
#include "dialogs/DlgEDIDMessageBox.h"

#include "dialogs/BoxRows.h"
#include "services/settings/CommonSettingManager.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

namespace {
constexpr char kDone[] = ":/images/component_pic_done.png";
constexpr char kWarning[] = ":/images/component_pic_warning.png";
constexpr char kInfo[] = ":/images/component_pic_info.png";
} // namespace

QString changeLanguageFile(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral(":/languages/language_zh_TW.qm");
    case 2:
        return QStringLiteral(":/languages/language_ja_JP.qm");
    default:
        return QStringLiteral(":/languages/language_en_US.qm");
    }
}

DlgEDIDMessageBox::DlgEDIDMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::edid(), parent)
{
    // No member points to this label. fill() looks it up by this object name, so the two names
    // must stay the same.
    addLabel(contentArea(), "labelIcon", QRect(24, 24, 48, 48), "", {}, false);
    finishFrame();
}

// Cancel is only ever hidden here. After showEDIDApply(), for example, a showSaveEDIDMessage() on
// the same box would ask its question without a Cancel button, so a question needs a box that has
// not hidden it.
void DlgEDIDMessageBox::fill(
    const char *titleKey, const char *picture, const char *messageKey, bool hideCancel)
{
    titleLabel()->setText(text(titleKey));
    setPicture(findChild<QLabel *>(QStringLiteral("labelIcon")), QString::fromLatin1(picture));
    messageLabel()->setText(text(messageKey));
    if (hideCancel) {
        button("btnCancle")->hide();
    }
}

void DlgEDIDMessageBox::showEDIDImportState(bool success)
{
    // A successful import shows the done picture with `LAB_LOAD_SUCCESS`, a failed one the warning
    // picture with `LAB_LOAD_FAIL`. Both leave only OK to answer with.
    fill("LAB_LOAD", success ? kDone : kWarning, success ? "LAB_LOAD_SUCCESS" : "LAB_LOAD_FAIL",
        true);
}

void DlgEDIDMessageBox::showEDIDDefaultMessage()
{
    fill("LAB_RESTORE_VALUE", kInfo, "LAB_SURE_RESTORE", false);
}

void DlgEDIDMessageBox::showEDIDApply()
{
    fill("LAB_APPLY", kDone, "LAB_ALREADY_APPLY", true);
}

void DlgEDIDMessageBox::showSaveEDIDMessage()
{
    fill("LAB_SAVE", kInfo, "LAB_SAVE_SETTING", false);
}

void DlgEDIDMessageBox::showChangeLanguageMessage()
{
    // The box is the parent, so the translator is destroyed with it, and a QTranslator leaves the
    // application when it is destroyed. Each call adds another one until then.
    auto *translator = new QTranslator(this);
    // A missing file leaves the translator empty, which changes no text.
    (void)translator->load(
        changeLanguageFile(CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex()));
    // Installed before the texts are set, so that the lookups in the two calls below already find
    // the new language.
    QCoreApplication::installTranslator(translator);
    applyFormTexts();
    fill("LAB_APPLY", kInfo, "LAB_RESTART_APP", true);
}
