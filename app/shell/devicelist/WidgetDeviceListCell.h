// The device list entry of the models whose name the user can extend with a suffix.
#pragma once

#include <QString>
#include <QWidget>

class DlgDeviceRename;
class QLabel;
class QPushButton;

// Thread-bound to the GUI thread. The suffix shown after a rename lives only in the label; the
// device list stores it on the device and calls revertDeviceName() when that fails.
class WidgetDeviceListCell : public QWidget
{
    Q_OBJECT

public:
    // Starts in the given state, as isDeviceSelected() sets it: only that state's picture is
    // decoded.
    WidgetDeviceListCell(QWidget *parent, QString selectedPicture, QString unselectedPicture,
        QString modelText, QString nameText, bool selected);

    void isDeviceSelected(bool selected);
    // Sets the texts that follow the language (the buttons' tool tips).
    void retranslateUi();
    // Shows the name the entry had before the last confirmed suffix.
    void revertDeviceName();

signals:
    void notifyDeviceNameChanged(QString suffix);
    // Declared for the delete button, which stays hidden: never emitted.
    void notifyDeviceDeleted();

private:
    void openRenameDialog();

    QLabel *m_imgDevice = nullptr;
    QLabel *m_lblDeviceType = nullptr;
    QLabel *m_lblDeviceName = nullptr;
    QPushButton *m_btnEditDeviceName = nullptr;
    QPushButton *m_btnDeleteDevice = nullptr;
    QString m_selectedPicture;
    QString m_unselectedPicture;
    QString m_modelText;
    QString m_previousName;
    DlgDeviceRename *m_renameDialog = nullptr;
    bool m_renameAllowed = false;
};
