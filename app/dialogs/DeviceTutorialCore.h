// The frame of the device tutorials: a black-bordered wizard window with a stack of pages, a
// footer of buttons, and the uninstall page both tutorials share.
#pragma once

#include "dialogs/MessageBoxFrame.h"

#include <initializer_list>

class QLabel;
class QPushButton;
class QStackedWidget;

// Thread-bound (GUI thread). Modeless: the main window keeps it for its whole life and shows it
// again for each request. Close (`btnOk`) reports notifyClose() and then closes the window.
class DeviceTutorialCore : public MessageBoxFrame
{
    Q_OBJECT

public:
    // Replaces the product-id text ("PID_1531") of the card the tutorial is about.
    void updatePid(QString pid);
    // The form's texts in the current language, then the uninstall screenshot of that language.
    void updateTranslate();

    QString pid() const { return m_pid; }

signals:
    void notifyClose();

protected:
    DeviceTutorialCore(QWidget *parent, QString pid);

    // A footer item: a button (name, text key) or, with a null name, a spacer of that width,
    // Expanding when `expanding`.
    struct FooterItem
    {
        const char *name;
        const char *textKey;
        int spacerWidth;
        bool expanding;
    };
    void buildFooter(std::initializer_list<FooterItem> items);
    // A page of a picture above a text.
    void addPicturePage(const char *page, const char *picture, const QRect &pictureGeometry,
        const char *pictureFile, const char *label, const QRect &labelGeometry,
        const char *textKey);
    // The page with the instruction, the screenshot, the uninstall button and the result line.
    void addCommandPage();
    // Finishes the form once the derived class has built its pages and footer.
    void finishTutorial();

    QStackedWidget *stack() const { return m_stack; }
    QLabel *resultLine() const { return m_result; }
    QPushButton *uninstallButton() const { return m_uninstall; }

private:
    void applyKeyedTexts();
    QLabel *addPageText(QWidget *page, const char *name, const QRect &geometry, const char *key);

    QStackedWidget *m_stack = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_screenshot = nullptr;
    QPushButton *m_uninstall = nullptr;
    QString m_pid;
};
