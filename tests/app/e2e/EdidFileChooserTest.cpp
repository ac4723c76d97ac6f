// The EDID dialog's Import and Export choosers where the desktop offers none of its own, so Qt
// draws its own (the offscreen platform here, X without a platform theme on a desktop): opened
// from the running window, under its dark forms, every text on them reads, they open in a folder
// that exists, and they speak the application's language with their columns shown in full. Each
// run of the application on the Kelorn, in a process of its own.
#include "AppRun.h"
#include "OwnProcess.h"
#include "Scenarios.h"
#include "ScopedEnv.h"
#include "TextReading.h"
#include "WindowSteps.h"

#include "pages/edid/EdidDialogCore.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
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

// Takes the steps in their order, each tried every few milliseconds until it answers true, until
// the last has been taken and `finished` holds. The boxes run loops of their own, and the steps
// run inside them.
void takeSteps(
    const std::vector<std::function<bool()>> &steps, const std::function<bool()> &finished)
{
    std::size_t next = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next < steps.size() && steps[next]())
            ++next;
    });
    driver.start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return next == steps.size() && finished(); }, kWaitMs))
        << "steps taken: " << next << " of " << steps.size() << ", on top: "
        << (QApplication::activeModalWidget()
                   ? QApplication::activeModalWidget()->metaObject()->className()
                   : "nothing");
    driver.stop();
}

// Qt's own chooser on top, on screen, once it lists `entries` entries of its folder (by default
// the two EDID files of the home folder).
QFileDialog *chooserWithTheFiles(int entries = 2)
{
    auto *chooser = qobject_cast<QFileDialog *>(modalOf("QFileDialog"));
    auto *files = chooser ? chooser->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
    if (!files || !chooser->windowHandle() || !chooser->windowHandle()->isExposed()
        || files->model()->rowCount(files->rootIndex()) < entries)
        return nullptr;
    return chooser;
}

// A step that cancels the box of that class once it is on top.
std::function<bool()> cancelOnTop(const char *className)
{
    return [className] {
        QDialog *box = modalOf(className);
        if (box)
            box->reject();
        return box != nullptr;
    };
}

// Waits for the window's settings page and makes the choosers Qt's own, with a home folder that
// the run's cases replace.
bool readyForChoosers(MainWindow *window)
{
    if (!QTest::qWaitFor([window] { return e2e::settingsPageChecked(window); }, kWaitMs))
        return false;
    EdidDialogCore::setFileChooser({});
    return true;
}

// Opens the Kelorn's EDID dialog, then each case's chooser over it: checks where it opened and how
// it reads, and cancels it. Closes the dialog at the end.
void runTheCases(MainWindow *window)
{
    ASSERT_TRUE(readyForChoosers(window)) << "no settings page";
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
            QFileDialog *chooser = chooserWithTheFiles();
            if (!chooser)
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
    steps.push_back(cancelOnTop("EdidDialogCore"));
    takeSteps(steps, [] { return !modalOf("EdidDialogCore"); });
}

// The chooser in the application's language at a stage of the run: the language is chosen on
// the settings page (German is stored before the start), then the chooser is opened anew.
struct LanguageStage
{
    const char *name;
    int index; // in the settings page's list of languages
    const char *qtCatalogue; // Qt's catalogue of the language; null: Qt has none, its English shows
    const char *filter;
    bool save;
};

const LanguageStage kStages[] = {
    { "German, stored at the start", 4, "qtbase_de", "BIN-Dateien (*.bin)", true },
    { "Japanese, chosen while running", 2, "qtbase_ja", "BIN ファイル (*.bin)", false },
    { "Thai, chosen while running", 9, nullptr, "ไฟล์ BIN (*.bin)", true },
};

// Qt's texts in a stage's language, as Qt's catalogue of it has them.
class QtTexts
{
public:
    explicit QtTexts(const LanguageStage &stage)
    {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        m_loaded = !stage.qtCatalogue || m_catalogue.load(QLatin1String(stage.qtCatalogue), folder);
        EXPECT_TRUE(m_loaded) << "no " << stage.qtCatalogue << " in " << folder.toStdString();
    }
    QString operator()(const char *context, const char *source) const
    {
        const QString text = m_catalogue.translate(context, source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    }

private:
    QTranslator m_catalogue;
    bool m_loaded = false;
};

void expectLanguage(QFileDialog *chooser, const LanguageStage &stage)
{
    const QtTexts qt(stage);
    for (const auto &[name, source] :
        { std::pair { "lookInLabel", "Look in:" }, std::pair { "fileNameLabel", "File &name:" },
            std::pair { "fileTypeLabel", "Files of type:" } }) {
        auto *label = chooser->findChild<QLabel *>(QLatin1String(name));
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->text().toStdString(), qt("QFileDialog", source).toStdString());
        // Where Qt has the language, its catalogue is not English: the check above has teeth.
        EXPECT_EQ(label->text() == QLatin1String(source), stage.qtCatalogue == nullptr) << name;
    }
    auto *buttons = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    QAbstractButton *accept
        = buttons->button(stage.save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    QAbstractButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ASSERT_TRUE(accept && cancel);
    EXPECT_EQ(accept->text().toStdString(),
        qt("QFileDialog", stage.save ? "&Save" : "&Open").toStdString());
    EXPECT_EQ(cancel->text().toStdString(), qt("QPlatformTheme", "Cancel").toStdString());
    EXPECT_EQ(chooser->nameFilters().join(QStringLiteral(";;")).toStdString(), stage.filter);
    auto *types = chooser->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(types);
    EXPECT_EQ(types->currentText().toStdString(), stage.filter);
}

// Every column of the file list shows in full: the size, type and date columns are at least as
// wide as their captions and the texts in them need (the name column elides long names by
// design), all of them lie within the list, the places beside it show their names, and the
// chooser lies within the screen's free room.
void expectColumnsShown(QFileDialog *chooser)
{
    auto *files = chooser->findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_TRUE(files);
    QHeaderView *header = files->header();
    const QAbstractItemView *view = files;
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        columns += header->sectionSize(column);
        if (column == 0)
            continue;
        QStringList texts;
        for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row)
            texts << files->model()->index(row, column, files->rootIndex()).data().toString();
        const std::string what
            = header->model()->headerData(column, Qt::Horizontal).toString().toStdString() + ": "
            + texts.join(QStringLiteral(", ")).toStdString();
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << what;
        EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << what;
    }
    EXPECT_LE(columns, files->viewport()->width());
    auto *places = chooser->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    ASSERT_TRUE(places);
    EXPECT_LE(places->sizeHintForColumn(0), places->viewport()->width())
        << places->model()->index(0, 0).data().toString().toStdString();
    const QRect room = chooser->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(chooser->frameGeometry()))
        << chooser->frameGeometry().width() << "x" << chooser->frameGeometry().height() << " in "
        << room.width() << "x" << room.height();
}

// For each stage: chooses its language on the settings page, opens the Kelorn's EDID dialog and
// its chooser, checks the chooser's language and columns, and in a save chooser the question
// before a file is replaced; cancels the chooser and closes the dialog.
void runTheStages(MainWindow *window)
{
    ASSERT_TRUE(readyForChoosers(window)) << "no settings page";
    const ScopedEnv home("HOME", QDir::homePath());
    const FolderCase folder = { "two EDID files", nullptr, nullptr, "Documents", "Documents" };
    CaseHome run;
    prepare(folder, run);
    // Beside the EDID files, a folder and a text file, whose types are longer than theirs.
    ASSERT_TRUE(QDir(run.opensIn).mkdir(QStringLiteral("Archive")));
    QFile notes(QDir(run.opensIn).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("EDID notes\n") == 11);
    notes.close();

    std::vector<std::function<bool()>> steps;
    for (const LanguageStage &stage : kStages) {
        steps.push_back([window, &stage] {
            e2e::showSettingsPage(window);
            auto *languages = e2e::visible<QComboBox>("cbSoftwareLanguage");
            if (!languages || QApplication::activeModalWidget())
                return false;
            languages->setCurrentIndex(stage.index);
            return true;
        });
        steps.push_back([&stage] {
            // The page stores the choice and the window installs it, from the event loop.
            return CommonSettingManager::getInstance()->getCurrentSoftwareLanguageIndex()
                == stage.index
                && clickLater("btnVideoSetting");
        });
        steps.push_back([&stage] {
            auto *dialog = qobject_cast<EdidDialogCore *>(modalOf("EdidDialogCore"));
            return dialog && dialog->hasReadTheCard()
                && clickLater(stage.save ? "btnEDIDExport" : "btnEDIDImport");
        });
        steps.push_back([] {
            // The text file too, as a chooser that shows the files its filter leaves out (greyed)
            // lists it.
            QFileDialog *chooser = chooserWithTheFiles(3);
            auto *model = chooser
                ? chooser->findChild<QFileSystemModel *>(QStringLiteral("qt_filesystem_model"))
                : nullptr;
            if (model)
                model->setNameFilterDisables(true);
            return model != nullptr;
        });
        steps.push_back([&stage] {
            QFileDialog *chooser = chooserWithTheFiles(4);
            if (!chooser)
                return false;
            SCOPED_TRACE(stage.name);
            expectLanguage(chooser, stage);
            expectColumnsShown(chooser);
            if (!stage.save) {
                chooser->reject();
                return true;
            }
            // Saving over a file asks first, in the language too.
            chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("first.bin"));
            auto *buttons = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPointer<QAbstractButton> save = buttons->button(QDialogButtonBox::Save);
            QTimer::singleShot(0, save, [save] {
                if (save)
                    save->click();
            });
            return true;
        });
        if (stage.save) {
            steps.push_back([&stage] {
                auto *question = qobject_cast<QMessageBox *>(modalOf("QMessageBox"));
                if (!question)
                    return false;
                SCOPED_TRACE(stage.name);
                const QtTexts qt(stage);
                EXPECT_EQ(question->text().toStdString(),
                    qt("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                        .arg(QStringLiteral("first.bin"))
                        .toStdString());
                question->done(QMessageBox::No);
                return true;
            });
            steps.push_back(cancelOnTop("QFileDialog"));
        }
        steps.push_back(cancelOnTop("EdidDialogCore"));
    }
    takeSteps(steps, [] { return !QApplication::activeModalWidget(); });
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

TEST(EdidFileChooserTest, ChooserSpeaksTheChosenLanguageAndShowsItsColumnsOnALaptopScreen)
{
    if (!e2e::inOwnProcess()) {
        const QTemporaryDir dir;
        QProcessEnvironment env
            = e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Kelorn") }));
        // A laptop's 1366 x 768 screen, with the window frames a desktop adds.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
            QStringLiteral("offscreen:configfile=")
                + e2e::sourcePath("tests/app/catalog/laptop-and-large-screens.json"));
        e2e::runInOwnProcess(env);
        return;
    }
    e2e::markNoticesShown();
    CommonSettingManager::getInstance()->updateCurrentSoftwareLanguageIndex(kStages[0].index);
    EXPECT_EQ(e2e::runApplication(runTheStages), 0);
}
