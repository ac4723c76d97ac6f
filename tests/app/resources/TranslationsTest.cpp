// Every translation source of the application holds every text of its area in all ten
// languages, finished and not empty.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Checks that the translation sources are complete and that the compiled language files load. The
// reader turns one .ts file into messages; the completeness test sorts these by area and locale,
// joins the keys of an area over its files and looks up that union in each locale, so a text found
// in a single language is reported for the other nine. A separate test feeds the reader a small
// document written on the spot, to pin down what counts as finished. The locale list ties it
// together: it decides which file suffixes are accepted and which .qm files must load.
const QStringList kLocales
    = { "en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE", "es_ES", "ru_RU", "fr_FR", "ko_KR", "th_TH" };

struct Message
{
    QString context;
    QString source;
    // Provisional while the translation element is being read; the message's end tag settles it.
    bool finished = false;
};

// Messages of one .ts file; vanished and obsolete ones are left out, they are kept only for
// history. A message counts as finished when it is not marked unfinished and every
// translation form holds text.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    // The error string is written on failure and never cleared on success, so callers must pass in
    // an empty one.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open";
        return {};
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false;
    bool skip = false;
    bool hasText = true;
    bool sawTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                // Without this, a context that has no name would take over the name of the one
                // before it.
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                // The context is copied here, so its name has to come before its messages in the
                // file.
                current = Message { context, {}, false };
                hasText = true;
                sawTranslation = false;
                skip = false;
            } else if (name == QLatin1String("source") && inMessage) {
                current.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                const QString type = xml.attributes().value("type").toString();
                skip = type == "vanished" || type == "obsolete";
                // A missing type attribute means finished. With type="unfinished" the flag stays
                // false even when text is present, as for LAB_OPEN in the reader's test.
                current.finished = type.isEmpty();
                sawTranslation = true;
                // Plural messages hold one numerusform per form, and each needs text.
                bool plural = false;
                // Text can arrive in several character tokens, for instance around a child
                // element, so it is gathered before being judged.
                QString direct;
                // Reads up to the end tag of the translation and no further: the end tag of the
                // message must be left for the outer loop, which stores the message there.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        plural = true;
                        // readElementText also consumes the form's end tag, so the text of a form
                        // never ends up in the direct text. One blank form is enough to fail the
                        // message: LAB_N has "%n Datei" and an empty form and stays open.
                        if (xml.readElementText().trimmed().isEmpty())
                            hasText = false;
                    } else if (xml.isCharacters()) {
                        direct += xml.text();
                    } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                        break;
                    }
                }
                // Direct text is judged only without plural forms, since a plural element normally
                // has nothing but whitespace between its forms.
                if (!plural && direct.trimmed().isEmpty())
                    hasText = false;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // All three conditions are needed; sawTranslation catches a message with no
            // translation element, for which hasText would still be true.
            current.finished = current.finished && hasText && sawTranslation;
            if (!skip)
                messages.append(current);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    // After an XML error the messages read up to that point are returned all the same, so the
    // error has to be checked before the list is used.
    return messages;
}

QString translationsDir()
{
    return qEnvironmentVariable("TAVRIN_SOURCE_DIR") + "/app/resources/translations";
}

} // namespace

TEST(TranslationsTest, EveryTextFinishedInEveryLanguage)
{
    const QDir dir(translationsDir());
    const QStringList files = dir.entryList({ "*.ts" }, QDir::Files, QDir::Name);
    if (files.isEmpty())
        GTEST_SKIP() << "no translation sources yet in " << qPrintable(dir.path());

    // area -> locale -> (context, source) -> finished
    QMap<QString, QMap<QString, QMap<QPair<QString, QString>, bool>>> areas;
    for (const QString &fileName : files) {
        const QString base = fileName.chopped(3);
        // For "area_de_DE.ts" the base has 10 characters, so split is 4: the area is the first 4,
        // "area", and the locale starts at 5, "de_DE". A name with nothing before the suffix gives
        // 0 and is rejected.
        const int split = base.size() - 6; // "_xx_YY"
        ASSERT_GT(split, 0) << qPrintable(fileName);
        const QString locale = base.mid(split + 1);
        ASSERT_TRUE(kLocales.contains(locale)) << "unknown locale in " << qPrintable(fileName);
        QString error;
        const QList<Message> messages = readTs(dir.filePath(fileName), &error);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(fileName) << ": " << qPrintable(error);
        // The entry is created even when the file holds no messages. A key repeated within one
        // file keeps the state of its last message.
        auto &table = areas[base.left(split)][locale];
        for (const Message &m : messages)
            table[{ m.context, m.source }] = m.finished;
    }

    for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
        QSet<QPair<QString, QString>> keys;
        for (const auto &table : area.value())
            for (auto it = table.cbegin(); it != table.cend(); ++it)
                keys.insert(it.key());
        for (const QString &locale : kLocales) {
            // A locale without a file yields an empty table here, so each text of the area is
            // reported as missing for it.
            const auto table = area.value().value(locale);
            for (const auto &key : keys) {
                const QString where
                    = area.key() + "_" + locale + ".ts: " + key.first + " / " + key.second;
                // Looked up first because value() gives false for an absent key too, which would
                // report a missing text as an unfinished one.
                if (!table.contains(key))
                    ADD_FAILURE() << "missing in " << qPrintable(where);
                else if (!table.value(key))
                    ADD_FAILURE() << "unfinished or empty in " << qPrintable(where);
            }
        }
    }
}

// The checker itself: what counts as finished.
TEST(TranslationsTest, ReaderTellsFinishedFromUnfinished)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("area_de_DE.ts");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE">
<context><name>PageA</name>
 <message><source>LAB_DONE</source><translation>Fertig</translation></message>
 <message><source>LAB_OPEN</source><translation type="unfinished">Offen</translation></message>
 <message><source>LAB_EMPTY</source><translation></translation></message>
 <message><source>LAB_BLANK</source><translation>  </translation></message>
 <message numerus="yes"><source>LAB_N</source><translation><numerusform>%n Datei</numerusform><numerusform></numerusform></translation></message>
 <message numerus="yes"><source>LAB_M</source><translation><numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform></translation></message>
 <message><source>LAB_OLD</source><translation type="vanished">Alt</translation></message>
</context>
<context><name>PageB</name>
 <message><source>LAB_DONE</source><translation>Fertig</translation></message>
</context>
</TS>)");
    // Closing flushes the text to disk before the reader opens the same path with its own handle.
    file.close();
    QString error;
    const QList<Message> messages = readTs(path, &error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    QStringList seen;
    for (const Message &m : messages)
        seen << m.context + "/" + m.source + (m.finished ? " ok" : " open");
    // Messages come in document order. LAB_OLD is absent because it is vanished, and LAB_DONE
    // appears twice because the context is part of a message's identity.
    EXPECT_EQ(seen,
        (QStringList { "PageA/LAB_DONE ok", "PageA/LAB_OPEN open", "PageA/LAB_EMPTY open",
            "PageA/LAB_BLANK open", "PageA/LAB_N open", "PageA/LAB_M ok", "PageB/LAB_DONE ok" }));
}

TEST(TranslationsTest, EveryLanguageFileLoads)
{
    for (const QString &locale : kLocales) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(":/languages/language_" + locale + ".qm"))
            << qPrintable(locale);
        // Every area's texts are merged in: with any source for the language, it has messages.
        const bool hasSources
            = !QDir(translationsDir()).entryList({ "*_" + locale + ".ts" }, QDir::Files).isEmpty();
        // Works both ways: a language without sources must still have a loadable file, and that
        // file must be empty.
        EXPECT_EQ(translator.isEmpty(), !hasSources) << qPrintable(locale);
    }
}
