// What a screen reader finds in the window: every control a user can see, on the pages of each
// model of the all-models scenario, on every form the window can show and in the dialogs, is
// reached by walking down the screen reader's tree and has a sensible name to announce (a word,
// said once), and that name is what the user reads there; nothing the user cannot see is
// announced; a section's fold toggle tells whether the section is open; list entries drawn by
// widgets of their own are named by what they show, with their buttons inside them, also after
// the entry changes. Checked after every device switch, for boxes that change their title as
// they go, and again after a change of language.
#include "AppRun.h"
#include "EveryForm.h"
#include "OwnProcess.h"

#include "catalog/CommonDefine.h"
#include "debuglog/DlgReportLog.h"
#include "debuglog/LogRecorder.h"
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
#include "shell/devicelist/WidgetDeviceListCell.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/MainWindow.h"
#include "support/DlgFeedback.h"
#include "update/DlgDownloadMessageBox.h"
#include "update/DlgNewVersionMessageBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>

using apptest::pathOf;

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

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QWidget *widgetOf(QAccessibleInterface *a)
{
    QObject *object = a->object();
    return object && object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr;
}

// Where a reader finds `a`: the path of its widget, else of its parent's and its place there.
QString placeOf(QAccessibleInterface *a)
{
    if (QWidget *w = widgetOf(a))
        return pathOf(w);
    QAccessibleInterface *parent = a->parent();
    const QString at = QStringLiteral("entry %1").arg(parent ? parent->indexOfChild(a) : -1);
    return parent ? placeOf(parent) + QLatin1Char('/') + at : at;
}

// Everything a screen reader reaches from `root` by walking down its tree of children.
QList<QAccessibleInterface *> reached(QWidget *root)
{
    QList<QAccessibleInterface *> found;
    std::set<QAccessibleInterface *> seen;
    const std::function<void(QAccessibleInterface *, int)> walk
        = [&](QAccessibleInterface *a, int depth) {
              if (!a || !a->isValid() || depth > 64 || !seen.insert(a).second)
                  return;
              found << a;
              for (int i = 0; i < a->childCount(); ++i)
                  walk(a->child(i), depth + 1);
          };
    walk(QAccessible::queryAccessibleInterface(root), 0);
    return found;
}

// A name a reader can say: a word or number, said once ("-" or "Speed Speed" are none).
bool sensible(const QString &name)
{
    const QString said = name.simplified();
    const bool word
        = std::any_of(said.cbegin(), said.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    const qsizetype half = said.size() / 2;
    const bool twice = said.size() % 2 == 1 && said.at(half) == QLatin1Char(' ')
        && said.left(half) == said.mid(half + 1);
    return word && !twice;
}

// What a reader misses under `root` (itself included): a control the user can see, enabled or
// not, that walking down the reader's tree never reaches; a shown control or list entry, or the
// window, that it reaches without a sensible name; two controls of one kind, one over the
// other, that it announces by one name.
QStringList unnamed(QWidget *root)
{
    QStringList found;
    const QList<QAccessibleInterface *> tree = reached(root);
    for (QAccessibleInterface *a : tree) {
        QWidget *w = widgetOf(a);
        if (a->state().invisible || (w && !w->isVisible()))
            continue;
        // One control drawn by two (a track under a handle) is one control to the user.
        QList<QAccessibleInterface *> shown;
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface *child = a->child(i);
            if (!child || child->state().invisible || !isInteractive(child->role()))
                continue;
            const QString heard = child->text(QAccessible::Name).simplified();
            for (QAccessibleInterface *other : std::as_const(shown)) {
                if (other->role() == child->role() && other->rect().intersects(child->rect())
                    && other->text(QAccessible::Name).simplified() == heard)
                    found << placeOf(child) + QStringLiteral(": announced twice as ")
                            + quoted(heard);
            }
            shown << child;
        }
        const bool window = w && w->isWindow();
        if (!window && !isInteractive(a->role()) && a->role() != QAccessible::ListItem)
            continue;
        const QString name = a->text(QAccessible::Name).trimmed();
        // A form's placeholder title is no name a user could tell apart.
        if (!sensible(name) || (window && (name == "Dialog" || name == "Form")))
            found << placeOf(a) + QStringLiteral(": named ") + quoted(name);
    }
    const std::set<QAccessibleInterface *> reachable(tree.cbegin(), tree.cend());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // A box opened over the form is a window of its own, walked from there.
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || w->window() != root->window())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (a && isInteractive(a->role()) && !reachable.count(a))
            found << pathOf(w) + QStringLiteral(": out of a screen reader's reach");
    }
    return found;
}

// What a reader is told that differs from what the user sees under `root`: a name with blanks
// or line breaks, a button named otherwise than its plain caption, a window named otherwise
// than the title drawn in its title bar, a control of no width or height announced.
QStringList misnamed(QWidget *root)
{
    QStringList found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        // Anything of no width or height, text and pictures too, shows nothing.
        if (w->width() <= 0 || w->height() <= 0) {
            if (!a->state().invisible)
                found << pathOf(w)
                        + QStringLiteral(": announced at %1 x %2 px")
                              .arg(w->width())
                              .arg(w->height());
            continue;
        }
        const bool window = w->isWindow();
        if (!window && !isInteractive(a->role()))
            continue;
        const QString name = a->text(QAccessible::Name);
        if (name != name.simplified())
            found << pathOf(w) + QStringLiteral(": blanks or line breaks in ") + quoted(name);
        const auto *button = qobject_cast<QAbstractButton *>(w);
        const QString caption = button ? button->text() : QString();
        if (!caption.isEmpty() && caption == caption.simplified()
            && !caption.contains(QLatin1Char('&')) && name != caption)
            found << pathOf(w) + QStringLiteral(": shows ") + quoted(caption)
                    + QStringLiteral(", named ") + quoted(name);
        if (window) {
            const auto *bar = w->findChild<QWidget *>(
                QStringLiteral("widgetTitleBar"), Qt::FindDirectChildrenOnly);
            for (const char *titleName : { "labelTitle", "lblTitle" }) {
                const auto *title
                    = bar ? bar->findChild<QLabel *>(QLatin1String(titleName)) : nullptr;
                if (title && title->isVisible() && !title->text().trimmed().isEmpty()
                    && name != title->text().simplified())
                    found << pathOf(w) + QStringLiteral(": titled ") + quoted(title->text())
                            + QStringLiteral(", named ") + quoted(name);
            }
        }
    }
    return found;
}

// A picture drawn with a button, which the user cannot press, is no button to announce.
QStringList picturesAsButtons(QWidget *root)
{
    QStringList found;
    for (const char *marker : { "btnEDIDArrow", "btnCopyArrow" }) {
        for (QWidget *w : root->findChildren<QWidget *>(QLatin1String(marker))) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            if (w->isVisible() && a && isInteractive(a->role()))
                found << pathOf(w) + QStringLiteral(": a picture announced as a control");
        }
    }
    return found;
}

// Controls whose caption is no label beside them: what a reader must call them, in English and
// in German. The occupied-program row's refresh glyph stands after the row's value ("None"); the
// webcam's manual focus slider after the focus mode box and its caption; the device strip's list
// has no caption at all, and a reader that lands on it must hear what it lists; an entry's rename
// button is a glyph.
QStringList wronglyNamed(QWidget *root, const QString &language)
{
    struct Expected
    {
        const char *path; // pattern of the control's path
        const char *english;
        const char *german;
    };
    static const Expected expected[] = {
        { "/widgetOccupy[A-D]?/btnRefresh[A-D]?$", "Re-detect", "Erneut erkennen" },
        { "/sliderVideoFocus$", "Manual Focus", "Manueller Fokus" },
        { "/WidgetDeviceList/listWidgetDeviceList$", "Devices", "Geräte" },
        // Named by its tool tip, which must follow the language like the texts around it.
        { "/btnEditDeviceName$", "Edit Name", "Namen bearbeiten" },
    };
    QStringList found;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString path = pathOf(w);
        for (const Expected &e : expected) {
            if (!path.contains(QRegularExpression(QLatin1String(e.path))))
                continue;
            const QString want
                = QString::fromUtf8(language == QLatin1String("de") ? e.german : e.english);
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            if (name != want)
                found << path + QStringLiteral(": named ") + quoted(name) + QStringLiteral(", not ")
                        + quoted(want);
        }
    }
    return found;
}

// Whether a reader is told a section is open: by an expanded state, else by a checked one.
std::optional<bool> announcedOpen(QAccessibleInterface *toggle)
{
    const QAccessible::State state = toggle->state();
    if (state.expandable)
        return bool(state.expanded);
    if (state.checkable)
        return bool(state.checked);
    return std::nullopt;
}

// Folds every open section under `root` and opens it again, twice, through the reader's own
// action on whichever of its two toggles shows (ckbExpand<Name> in the open section,
// ckbExpandDown<Name> in its place when folded): each time the state the reader is told follows
// whether the section is open.
QStringList foldStatesOf(QWidget *root)
{
    static const QRegularExpression collapse(QStringLiteral("^ckbExpand(?!Down)(.+)$"));
    QStringList found;
    for (QWidget *open : root->findChildren<QWidget *>(collapse)) {
        if (!open->isVisible())
            continue;
        const QString section = collapse.match(open->objectName()).captured(1);
        QWidget *folded = nullptr;
        for (QWidget *p = open->parentWidget(); p && !folded; p = p->parentWidget())
            folded = p->findChild<QWidget *>(QStringLiteral("ckbExpandDown") + section);
        if (!folded) {
            found << pathOf(open) + QStringLiteral(": no expand bar");
            continue;
        }
        for (int step = 0; step < 4; ++step) {
            const bool isOpen = step % 2 == 0;
            QWidget *shown = isOpen ? open : folded;
            if (!shown->isVisible() || (isOpen ? folded : open)->isVisible()) {
                found << pathOf(shown) + QStringLiteral(": not the one toggle shown");
                break;
            }
            QAccessibleInterface *toggle = QAccessible::queryAccessibleInterface(shown);
            const std::optional<bool> told = announcedOpen(toggle);
            if (told != isOpen) {
                found << pathOf(shown)
                        + (told ? QStringLiteral(": announced %1 while %2")
                                      .arg(
                                          *told ? QStringLiteral("open") : QStringLiteral("closed"),
                                          isOpen ? QStringLiteral("open")
                                                 : QStringLiteral("closed"))
                                : QStringLiteral(": no open or closed state"));
            }
            const QStringList actions = toggle->actionInterface()
                ? toggle->actionInterface()->actionNames()
                : QStringList();
            if (actions.isEmpty()) {
                found << pathOf(shown) + QStringLiteral(": no action");
                break;
            }
            toggle->actionInterface()->doAction(actions.first());
        }
    }
    return found;
}

TEST(AccessibleNames, EveryShownControlOfEveryFormIsReachedAndNamed)
{
    if (!e2e::inOwnProcess()) {
        QProcessEnvironment env;
        env.insert(
            QStringLiteral("TAVRIN_SIMULATE"), sourcePath("tools/scenarios/all-models.json"));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        // A region where the device strip offers renaming; the language stays English.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.UTF-8"));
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
        QString language = QStringLiteral("en");
        const auto report = [&](const QString &where, const QStringList &paths) {
            for (const QString &path : paths) {
                if (reported.insert(language + path).second)
                    ADD_FAILURE() << language.toStdString() << ", " << where.toStdString() << ": "
                                  << path.toStdString();
            }
        };
        const auto check = [&](const QString &where, QWidget *root) {
            report(where, unnamed(root));
            report(where, misnamed(root));
            report(where, picturesAsButtons(root));
            report(where, wronglyNamed(root, language));
            report(where, foldStatesOf(root));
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

        // A renamed entry is announced by its new name: the strip's entry of each card that
        // takes a name of its own, after the rename dialog has given it one.
        const auto renameEveryEntry = [&] {
            for (int row = 0; row < strip->count(); ++row) {
                auto *cell
                    = qobject_cast<WidgetDeviceListCell *>(strip->itemWidget(strip->item(row)));
                if (!cell)
                    continue;
                auto *dialog = cell->findChild<DlgDeviceRename *>();
                auto *shown = cell->findChild<QLabel *>(QStringLiteral("lblDeviceName"));
                ASSERT_TRUE(dialog && shown);
                emit dialog->notifyNewDeviceName(QStringLiteral("Den"));
                QTest::qWait(20);
                ASSERT_TRUE(shown->text().endsWith(QLatin1String("-Den"))) << "the rename failed";
                QAccessibleInterface *entry = list->child(row);
                const QString heard = entry ? entry->text(QAccessible::Name) : QString();
                if (!heard.contains(shown->text()))
                    report(QStringLiteral("strip"),
                        { QStringLiteral("entry %1 showing %2, named %3")
                                .arg(row)
                                .arg(quoted(shown->text()), quoted(heard)) });
                // The rename tutorial that follows a rename is a form of its own, checked there.
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (top->inherits("DlgDeviceRenameTutorial"))
                        top->hide();
                }
            }
            check(QStringLiteral("strip after a rename"), window);
        };

        const auto walk = [&] {
            for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
                const QString model = CorvModels::modelName(it.value());
                window->corvDeviceChanged(it.value(), it.key());
                deviceList->switchDevInfo(it.value(), it.key());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (int page = 0; page < stack->count(); ++page) {
                    window->switchContent(page);
                    QTest::qWait(20);
                    check(model, window);
                }
                // The card's EDID dialog, where it has one.
                if (QDialog *edid = createEdidDialog(it.value(), window, it.key())) {
                    edid->show();
                    check(model, edid);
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
                    auto *box = new DlgNetworkMessageBox(window);
                    box->showNoNetworkMessage();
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
                    const QUrl url(QStringLiteral("https://g/a.zip"));
                    return new DlgDownloadMessageBox(window, url, url);
                },
                [&] {
                    // A few recordings, each a row of the list.
                    const QString port = QStringLiteral("ttyACM0");
                    const QDir folder(QDir(debuglog::LogRecorder::baseFolder())
                                          .filePath(QStringLiteral("Kelorn_") + port));
                    QDir().mkpath(folder.path());
                    for (const char *log : { "20240101_100000.log", "20240102_100000.log" }) {
                        QFile file(folder.filePath(QLatin1String(log)));
                        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                    }
                    return new DlgReportLog(window, QStringLiteral("Kelorn"), port);
                },
                [&] {
                    return new DlgFeedback(
                        window, QStringLiteral("Kelorn"), QString(), QStringLiteral("1.0"), false);
                },
            };
            for (const auto &make : dialogs) {
                QDialog *dialog = make();
                dialog->show();
                QTest::qWait(20);
                const QString name = QString::fromLatin1(dialog->metaObject()->className());
                check(name, dialog);
                // The consent box's check box lies over the agreement text it stands for; its
                // own caption is blanks with a character beyond its edge.
                auto *agree = dialog->findChild<QWidget *>(QStringLiteral("cbAgree"));
                auto *text = dialog->findChild<QLabel *>(QStringLiteral("label_3"));
                if (agree && text) {
                    const QString heard
                        = QAccessible::queryAccessibleInterface(agree)->text(QAccessible::Name);
                    if (heard != text->text().simplified())
                        report(name, { QStringLiteral("cbAgree named ") + quoted(heard) });
                }
                delete dialog;
            }

            // A box that changes its title as it goes is announced by the title it shows now.
            {
                const QUrl url(QStringLiteral("https://g/a.zip"));
                auto *download = new DlgDownloadMessageBox(window, url, url);
                download->show();
                QTest::qWait(20);
                download->downloadFinish();
                check(QStringLiteral("DlgDownloadMessageBox, complete"), download);
                delete download;
            }

            // Every form the window can show, pages in a window of their own: what a reader
            // hears of them. (The feedback box shows only once given a state, as above.)
            for (const auto &[name, make] : apptest::everyForm()) {
                if (name == QLatin1String("DlgFeedbackMessageBox"))
                    continue;
                QWidget host;
                host.setWindowTitle(QStringLiteral("Forms"));
                const std::unique_ptr<QWidget> form(make());
                const bool page = !qobject_cast<QDialog *>(form.get());
                if (page)
                    form->setParent(&host);
                (page ? &host : form.get())->show();
                QTest::qWait(20);
                report(name, unnamed(form.get()));
                report(name, misnamed(form.get()));
                report(name, picturesAsButtons(form.get()));
            }
        };

        walk();
        renameEveryEntry();
        // A change of language retranslates every form in place.
        language = QStringLiteral("de");
        CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(4);
        window->onTranslateUpdate();
        walk();
    });
    EXPECT_EQ(code, 0);
}

} // namespace
