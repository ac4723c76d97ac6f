// What a screen reader finds in the window: every enabled control a user can operate, on the
// pages of each model of the all-models scenario and in the dialogs, has a name to announce.
#include "AppRun.h"
#include "OwnProcess.h"

#include "catalog/CommonDefine.h"
#include "debuglog/DlgReportLog.h"
#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/DlgEDIDMessageBox.h"
#include "dialogs/DlgFeedbackMessageBox.h"
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "dialogs/DlgPCIeDetails.h"
#include "dialogs/DlgSoftwareServiceNotice.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgTipOldVersionMessageBox.h"
#include "dialogs/DlgUEImproveMessageBox.h"
#include "pages/edid/EdidDialogs.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/devicelist/DlgDeviceRename.h"
#include "shell/devicelist/WidgetDeviceList.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/MainWindow.h"
#include "support/DlgFeedback.h"
#include "update/DlgDownloadMessageBox.h"
#include "update/DlgNewVersionMessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace {

QString sourcePath(const char *relative)
{
    return qEnvironmentVariable("TAVRIN_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(relative);
}

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Dial:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString pathOf(const QWidget *w)
{
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join(QLatin1Char('/'));
}

// The shown, enabled controls under `root` (itself included) that have no accessible name,
// and `root` itself when it is a window without one.
QStringList unnamed(QWidget *root)
{
    QStringList found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        const bool window = w->isWindow();
        if (!window && !isInteractive(a->role()))
            continue;
        const QString name = a->text(QAccessible::Name).trimmed();
        // A form's placeholder title is no name a user could tell apart.
        if (name.isEmpty() || (window && (name == "Dialog" || name == "Form")))
            found << pathOf(w);
    }
    return found;
}

TEST(AccessibleNames, EveryEnabledControlOfEveryModelsPagesHasAName)
{
    if (!e2e::inOwnProcess()) {
        QProcessEnvironment env;
        env.insert(
            QStringLiteral("TAVRIN_SIMULATE"), sourcePath("tools/scenarios/all-models.json"));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        e2e::runInOwnProcess(env);
        return;
    }
    QAccessible::setActive(true);
    e2e::markNoticesShown();
    const int code = e2e::runApplication([](MainWindow *window) {
        const auto devices = UtilityToolSdkManager::getInstance()->getDeviceList();
        ASSERT_FALSE(devices.isEmpty());
        auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent"));
        ASSERT_NE(stack, nullptr);
        auto *deviceList = qobject_cast<WidgetDeviceList *>(stack->widget(0));
        ASSERT_NE(deviceList, nullptr);
        std::set<QString> reported;
        const auto report = [&](const QString &where, const QStringList &paths) {
            for (const QString &path : paths) {
                if (reported.insert(path).second)
                    ADD_FAILURE() << where.toStdString() << ": " << path.toStdString();
            }
        };

        // The device strip's entries are list items, not widgets.
        auto *strip = deviceList->findChild<QListWidget *>();
        ASSERT_NE(strip, nullptr);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(strip);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *entry = list->child(i);
            if (entry && entry->role() == QAccessible::ListItem
                && entry->text(QAccessible::Name).trimmed().isEmpty())
                report(QStringLiteral("strip"), { QStringLiteral("entry %1").arg(i) });
        }

        for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
            window->corvDeviceChanged(it.value(), it.key());
            deviceList->switchDevInfo(it.value(), it.key());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (int page = 0; page < stack->count(); ++page) {
                window->switchContent(page);
                QTest::qWait(20);
                report(CorvModels::modelName(it.value()), unnamed(window));
            }
            // The card's EDID dialog, where it has one.
            if (QDialog *edid = createEdidDialog(it.value(), window, it.key())) {
                edid->show();
                report(CorvModels::modelName(it.value()), unnamed(edid));
                delete edid;
            }
        }

        // The boxes and dialogs, each filled the way the application shows it.
        const std::function<QDialog *()> dialogs[] = {
            [&] {
                auto *box = new DlgNetworkMessageBox(window);
                box->showNewVersionMessage(QStringLiteral("2.0"));
                return box;
            },
            [&] {
                auto *box = new DlgTipMessageBox(window);
                box->showUpdateFWMessage();
                return box;
            },
            [&] { return new DlgTipOldVersionMessageBox(window); },
            [&] {
                auto *box = new DlgFeedbackMessageBox(window);
                box->setType(MESSAGE_SEND_FAILED);
                return box;
            },
            [&] {
                auto *box = new DlgEDIDMessageBox(window);
                box->showEDIDDefaultMessage();
                return box;
            },
            [&] { return new DlgCustomEDIDMessageBox(window); },
            [&] { return new DlgNoDeviceMessageBox(window); },
            [&] { return new DlgMultiDeviceMessageBox(window); },
            [&] { return new DlgPCIeDetails(window); },
            [&] { return new DlgUEImproveMessageBox(window); },
            [&] { return new DlgSoftwareServiceNotice(window); },
            [&] { return new DlgDeviceRename(window); },
            [&] { return new DlgNewVersionMessageBox(window); },
            [&] {
                return new DlgDownloadMessageBox(
                    window, QUrl(QStringLiteral("https://g/a.zip")), QUrl());
            },
            [&] { return new DlgReportLog(window, QStringLiteral("Kelorn"), QString()); },
            [&] {
                return new DlgFeedback(
                    window, QStringLiteral("Kelorn"), QString(), QStringLiteral("1.0"), false);
            },
        };
        for (const auto &make : dialogs) {
            QDialog *dialog = make();
            dialog->show();
            QTest::qWait(20);
            report(QString::fromLatin1(dialog->metaObject()->className()), unnamed(dialog));
            delete dialog;
        }
    });
    EXPECT_EQ(code, 0);
}

} // namespace
