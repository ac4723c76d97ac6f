// Installs one language's translations of the area under test for the scope's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <memory>

class TranslationScope
{
public:
    explicit TranslationScope(const QString &locale)
    {
        const QString file
            = QStringLiteral(TAVRIN_TEST_QM_DIR "/" TAVRIN_TEST_QM_PREFIX "_%1.qm").arg(locale);
        m_loaded = m_translator.load(file);
        if (m_loaded) {
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    ~TranslationScope()
    {
        if (m_loaded) {
            QCoreApplication::removeTranslator(&m_translator);
        }
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// English is always installed under any other language, as the application does, so the texts
// the tests expect are the English ones unless a test puts a language on top.
class EnglishTexts : public ::testing::Environment
{
public:
    void SetUp() override { m_scope = std::make_unique<TranslationScope>(QStringLiteral("en_US")); }
    void TearDown() override { m_scope.reset(); }

private:
    std::unique_ptr<TranslationScope> m_scope;
};
inline ::testing::Environment *const kEnglishTexts
    = ::testing::AddGlobalTestEnvironment(new EnglishTexts);
