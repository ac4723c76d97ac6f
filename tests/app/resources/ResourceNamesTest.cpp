// Every ":/images/" and ":/languages/" name written in the application's sources exists in
// the compiled resources; names are read from the source text as it is today.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

TEST(ResourceNamesTest, EveryNameUsedInTheSourcesExists)
{
    const QString appDir = qEnvironmentVariable("TAVRIN_SOURCE_DIR") + "/app";
    ASSERT_TRUE(QFile::exists(appDir)) << "TAVRIN_SOURCE_DIR is not set";
    // A name ends at the first quote, parenthesis or line end; blanks inside it are kept, as
    // some image names have them.
    static const QRegularExpression pattern(
        R"re(:/(images|languages)/([^"'()\n\\]+?\.(?:png|svg|jpg|qm)))re");
    QSet<QString> names;
    QDirIterator it(appDir, { "*.cpp", "*.h", "*.ui", "*.qss", "*.qrc" }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto &match : pattern.globalMatch(text)) {
            // A name with a placeholder ("%1_n.svg") is a pattern filled in at run time.
            if (!match.captured(2).contains('%'))
                names.insert(":/" + match.captured(1) + "/" + match.captured(2));
        }
    }
    for (const QString &name : names)
        EXPECT_TRUE(QFile::exists(name)) << "missing resource " << qPrintable(name);
}
