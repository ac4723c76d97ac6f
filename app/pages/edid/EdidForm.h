// The widget tree of the EDID dialogs: absolute geometry, object names and style sheets, in the
// variants of the model table. Holds no behaviour.
#pragma once

#include "pages/edid/EdidModels.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QString;
class QWidget;

namespace edid {

struct EdidForm
{
    // Builds the tree on `dialog` and puts in the texts of `row.className`'s context.
    void setupUi(QDialog *dialog, const ModelRow &row);
    void retranslateUi(const ModelRow &row);
    // The style sheet of the screen-size combo box, which other EDID forms share.
    static QString monitorSizeComboStyle();
    // The small black button with its four pictures at a caption of `px` pixels, for a button
    // larger than the 80 x 24 pictures: they are stretched over it, where a background picture
    // would repeat and draw the edges of its copies across the button and its caption.
    static QString stretchedBlackButtonStyle(int px);
    // Blank pixels the EDID mode row's info icon keeps before its picture, so that it stands
    // apart from the caption of the choice it follows whatever the caption's font and size.
    static constexpr int kInfoIconGap = 3;

    QLabel *background = nullptr;
    QWidget *widgetTitleBar = nullptr;
    QLabel *labelTitle = nullptr;
    QPushButton *btnCloseDialog = nullptr;
    QPushButton *btnEDIDApply = nullptr;
    QPushButton *btnClose = nullptr;
    QScrollArea *scrollArea = nullptr; // NevornPro only
    QStackedWidget *stackedWidget = nullptr;
    QWidget *pageCopy = nullptr;
    QWidget *pageMerge = nullptr;
    QLabel *labelCopyInfo = nullptr; // label_15 (label_8 on the PCIe file forms)
    std::array<QPushButton *, 5> btnCopyEDID {};
    QWidget *widgetMergeCopy = nullptr;
    QLabel *label_21 = nullptr;
    QRadioButton *rbMerge = nullptr;
    QRadioButton *rbCopy = nullptr;
    QRadioButton *rbLocal = nullptr;
    QLabel *lblLocalInfo = nullptr;
    QFrame *line_6 = nullptr;

    QWidget *widgeEDID = nullptr;
    QLabel *label_9 = nullptr;
    QWidget *widgetMonitorSize = nullptr;
    QComboBox *cbMonitorSize = nullptr;
    QLineEdit *edScreenW = nullptr;
    QLineEdit *edScreenH = nullptr;

    QWidget *widgetHDMI = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *cbHdmiVersion = nullptr;
    QLabel *lblHdmiInfo = nullptr;
    QLabel *label_10 = nullptr;

    QWidget *widgetMobileMode = nullptr;
    QCheckBox *ckbMobileMode = nullptr;
    QPushButton *tipMobileMode = nullptr;
    QRadioButton *rbAuto = nullptr;
    QPushButton *btnReChecking = nullptr;
    QRadioButton *rbManual = nullptr;
    QLabel *lblMessage = nullptr;

    QWidget *widgetEDID = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *lblAddRes = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_16 = nullptr;
    QWidget *widgetDeviceEdid = nullptr;
    QWidget *widgetDeviceEdid_2 = nullptr;
    QLabel *labelExtensionEDID = nullptr;
    QListWidget *listWidgetAllExtEDID = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *label_7 = nullptr;
    QComboBox *cbPerferResolution = nullptr;
    std::array<QPushButton *, 5> btnExtEDID {};
    QPushButton *btnEDIDImport = nullptr;
    QPushButton *btnEDIDExport = nullptr;
    QPushButton *btnEDIDDefault = nullptr;
    QPushButton *btnEDIDSwitch = nullptr;

private:
    QDialog *m_dialog = nullptr;
};

} // namespace edid
