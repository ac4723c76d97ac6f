// The EDID dialog's Import and Export choosers where the desktop offers none of its own, so Qt
// draws its own (the offscreen platform here, X without a platform theme on a desktop): opened
// from the running window, under its dark forms, every text on them reads, and they open in a
// folder that exists. One run of the application on the Kelorn, in a process of its own.
#include "AppRun.h"
#include "OwnProcess.h"
#include "Scenarios.h"
#include "ScopedEnv.h"
#include "TextReading.h"
#include "WindowSteps.h"

#include "pages/edid/EdidDialogCore.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::clickLater;
using e2e::modalOf;
using textreading::Reading;
using textreading::readingOf;

constexpr int kWaitMs = 120000;

// Where a chooser opens, each case in a home folder of its own.
struct FolderCase
{
    const char *name;
    const char *button;
    const char *desktopFolder; // the documents folder the desktop's user-dirs.dirs names, if any
    const char *made; // the folder that exists in the home folder, if any
    const char *opensIn; // relative to the home folder; empty: the home folder itself
};

const FolderCase kCases[] = {
    { "import, a fresh account", "btnEDIDImport", nullptr, nullptr, "" },
    { "export, a fresh account", "btnEDIDExport", nullptr, nullptr, "" },
    { "import, Documents made", "btnEDIDImport", nullptr, "Documents", "Documents" },
    { "export, the desktop's own folder", "btnEDIDExport", "Papers", "Papers", "Papers" },
    { "import, the desktop's folder gone", "btnEDIDImport", "Papers", "Documents", "" },
    { "export, the desktop's folder and its parent gone", "btnEDIDExport", "Work/Papers", nullptr,
        "" },
};

// What the chooser writes, each with the area that holds its text (icons left out), in the
// chooser's coordinates. Selected rows keep the style's own selection colours and are not read.
std::vector<std::pair<QString, QRect>> textAreas(QFileDialog *chooser)
{
    std::vector<std::pair<QString, QRect>> areas;
    const auto add = [&](const QString &what, QWidget *on, const QRect &rect) {
        const QRect shown = rect.intersected(on->rect());
        areas.emplace_back(what, QRect(on->mapTo(chooser, shown.topLeft()), shown.size()));
    };
    for (const char *name : { "lookInLabel", "fileNameLabel", "fileTypeLabel" }) {
        auto *label = chooser->findChild<QLabel *>(QLatin1String(name));
        EXPECT_TRUE(label && label->isVisible()) << name;
        if (label)
            add(label->text(), label, label->contentsRect());
    }
    auto *files = chooser->findChild<QTreeView *>(QStringLiteral("treeView"));
    EXPECT_TRUE(files && files->isVisible());
    if (files) {
        QHeaderView *header = files->header();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) < 24)
                continue;
            // Inside the section's separators, and left of the sort arrow.
            QRect section(
                header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
            section.adjust(3, 3, i == header->sortIndicatorSection() ? -20 : -3, -3);
            add(QStringLiteral("header ")
                    + header->model()->headerData(i, Qt::Horizontal).toString(),
                header->viewport(), section);
        }
    }
    const auto rowsOf = [&](QAbstractItemView *view, const QModelIndex &root) {
        const int icon = view->iconSize().isValid()
            ? view->iconSize().width()
            : view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty() || view->selectionModel()->isSelected(index))
                continue;
            add(index.data().toString(), view->viewport(), rect.adjusted(icon + 6, 1, 0, -1));
        }
    };
    auto *places = chooser->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    EXPECT_TRUE(places && places->isVisible());
    if (places)
        rowsOf(places, places->rootIndex());
    if (files)
        rowsOf(files, files->rootIndex());
    auto *buttons = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    EXPECT_TRUE(buttons);
    if (buttons) {
        for (QAbstractButton *button : buttons->buttons()) {
            EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
            // Inside the button's frame.
            add(button->text(), button, button->rect().adjusted(5, 5, -5, -5));
        }
    }
    return areas;
}

// Reads every text of the chooser on the window as drawn: what the screen shows of it.
void expectReadable(QFileDialog *chooser)
{
    chooser->repaint();
    const QImage shown = chooser->screen()->grabWindow(chooser->winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    for (const auto &[what, area] : textAreas(chooser)) {
        const QRect inside = area.intersected(shown.rect());
        ASSERT_FALSE(inside.isEmpty()) << what.toStdString();
        const Reading reading = readingOf(shown, inside);
        EXPECT_GE(reading.contrast, 4.5)
            << what.toStdString() << " on " << reading.ground.name().toStdString();
    }
}

std::string canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath().toStdString();
}

// What a case has made: its home folder, HOME while the case runs.
struct CaseHome
{
    QTemporaryDir dir;
    QString opensIn;
};

// Makes the case's home folder, with two EDID files where the chooser should open, and the
// desktop's user-dirs.dirs naming its own documents folder or none.
void prepare(const FolderCase &c, CaseHome &run)
{
    ASSERT_TRUE(run.dir.isValid());
    qputenv("HOME", QFile::encodeName(run.dir.path()));
    ASSERT_TRUE(!c.made || QDir(run.dir.path()).mkpath(QLatin1String(c.made)));
    run.opensIn = QDir(run.dir.path()).filePath(QLatin1String(c.opensIn));
    for (const char *name : { "first.bin", "second.bin" }) {
        QFile file(QDir(run.opensIn).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(256, '\0')) == 256);
    }
    QFile userDirs(
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
    if (!c.desktopFolder) {
        ASSERT_TRUE(!userDirs.exists() || userDirs.remove());
        return;
    }
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_GT(
        userDirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/") + c.desktopFolder + "\"\n"), 0);
}

// Opens the Kelorn's EDID dialog, then each case's chooser over it: checks where it opened and how
// it reads, and cancels it. Closes the dialog at the end.
void runTheCases(MainWindow *window)
{
    const auto settingsPageUp = [window] {
        return window->findChild<QPushButton *>(QStringLiteral("btnVideoSetting")) != nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor(settingsPageUp, kWaitMs)) << "no settings page";
    EdidDialogCore::setFileChooser({});
    const ScopedEnv home("HOME", QDir::homePath());

    // Each step is tried every few milliseconds until it answers true. The boxes run loops of
    // their own, and the steps run inside them.
    std::vector<std::function<bool()>> steps;
    std::vector<std::unique_ptr<CaseHome>> homes;
    steps.push_back([window] {
        e2e::showSettingsPage(window);
        return clickLater("btnVideoSetting");
    });
    for (const FolderCase &c : kCases) {
        homes.push_back(std::make_unique<CaseHome>());
        CaseHome &run = *homes.back();
        steps.push_back([&c, &run] {
            auto *dialog = qobject_cast<EdidDialogCore *>(modalOf("EdidDialogCore"));
            if (!dialog || !dialog->hasReadTheCard())
                return false;
            prepare(c, run);
            return clickLater(c.button);
        });
        steps.push_back([&c, &run] {
            auto *chooser = qobject_cast<QFileDialog *>(modalOf("QFileDialog"));
            auto *files
                = chooser ? chooser->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
            if (!files || !chooser->windowHandle() || !chooser->windowHandle()->isExposed()
                || files->model()->rowCount(files->rootIndex()) < 2)
                return false;
            SCOPED_TRACE(c.name);
            // In the folder itself, not in its parent with the missing folder's name offered as
            // the file to open or to write.
            EXPECT_EQ(canonical(chooser->directory().absolutePath()), canonical(run.opensIn));
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            EXPECT_TRUE(name);
            if (!name)
                return true;
            EXPECT_EQ(name->text().toStdString(), "");
            // A name typed in, as the user would: the accept button answers, the file's row is
            // selected.
            name->setText(QStringLiteral("first.bin"));
            expectReadable(chooser);
            chooser->reject();
            return true;
        });
    }
    bool done = false;
    steps.push_back([&done] {
        QDialog *dialog = modalOf("EdidDialogCore");
        if (!dialog)
            return false;
        dialog->reject();
        done = true;
        return true;
    });

    std::size_t next = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next < steps.size() && steps[next]())
            ++next;
    });
    driver.start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done && !modalOf("EdidDialogCore"); }, kWaitMs))
        << "steps taken: " << next << " of " << steps.size() << ", on top: "
        << (QApplication::activeModalWidget()
                   ? QApplication::activeModalWidget()->metaObject()->className()
                   : "nothing");
    driver.stop();
}

} // namespace

TEST(EdidFileChooserTest, ChoosersReadOverTheDarkFormsAndOpenInAFolderThatExists)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        e2e::runInOwnProcess(
            e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Kelorn") })));
        return;
    }
    e2e::markNoticesShown();
    EXPECT_EQ(e2e::runApplication(runTheCases), 0);
}
