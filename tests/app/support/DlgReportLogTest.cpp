// The device log list: order, View through the opener, Delete of one file.
#include "debuglog/DlgReportLog.h"

#include "RecordingUrlOpener.h"
#include "debuglog/LogRecorder.h"
#include "debuglog/WidgetReportLogCell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// The names are read from the cell widgets in row order, so comparing the result checks what the
// user sees and its order. Each row must hold a WidgetReportLogCell with a lblReportName label.
QStringList shownNames(DlgReportLog &dialog)
{
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << qobject_cast<WidgetReportLogCell *>(list->itemWidget(list->item(i)))
                     ->findChild<QLabel *>("lblReportName")
                     ->text();
    return names;
}

TEST(DlgReportLog, ListsNewestFirstViewsAndDeletesOneFile)
{
    const QString folder
        = debuglog::LogRecorder::baseFolder() + "/Kelorn_ttyACM7";
    // Logs left by an earlier run would show up as extra rows, so the folder is emptied first.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    // The files are created out of date order, so creation order can't pass for sorting, and
    // notes.txt must stay out of the list.
    for (const char *name : { "Kelorn_20260101_090000.log", "Kelorn_20260102_080000.log",
             "notes.txt", "Kelorn_20251231_235959.log" }) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RecordingUrlOpener opener;
    DlgReportLog dialog(nullptr, "Kelorn", "ttyACM7");
    EXPECT_EQ(shownNames(dialog),
        QStringList({ "Kelorn_20260102_080000.log", "Kelorn_20260101_090000.log",
            "Kelorn_20251231_235959.log" }));

    auto *list = dialog.findChild<QListWidget *>("listWidget");
    // Row 1 is Kelorn_20260101_090000.log; both clicks below go to this one cell.
    QWidget *second = list->itemWidget(list->item(1));
    QTest::mouseClick(second->findChild<QPushButton *>("btnCheck"), Qt::LeftButton);
    EXPECT_EQ(opener.targets(RecordingUrlOpener::Action::OpenFile),
        QStringList(folder + "/Kelorn_20260101_090000.log"));
    QTest::mouseClick(second->findChild<QPushButton *>("btnDelete"), Qt::LeftButton);
    // Running the event loop lets work the click has put off finish before the rows are read
    // again.
    QTest::qWait(50);
    EXPECT_EQ(shownNames(dialog),
        QStringList({ "Kelorn_20260102_080000.log", "Kelorn_20251231_235959.log" }));
    // QDir::Name sorts upwards, so the oldest log comes first here, the reverse of the dialog's
    // order.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
        QStringList({ "Kelorn_20251231_235959.log", "Kelorn_20260102_080000.log", "notes.txt" }));
}

TEST(DlgReportLog, NoFolderNameListsNothing)
{
    // An empty prefix, an empty id and an id that would climb out of the base folder must each
    // give no folder name.
    for (const auto &[prefix, id] : { std::pair { "", "ttyACM0" }, std::pair { "Kelorn", "" },
             std::pair { "Kelorn", "../../x" } }) {
        DlgReportLog dialog(nullptr, prefix, id);
        EXPECT_TRUE(dialog.getLogFolderName().isEmpty()) << prefix << id;
        EXPECT_TRUE(shownNames(dialog).isEmpty());
    }
}

} // namespace
