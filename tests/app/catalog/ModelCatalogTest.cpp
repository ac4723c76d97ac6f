// The model catalogue is complete and agrees with the page factory and the resources: a row the
// shell reads for a model that is missing, or a class or picture it names that does not exist,
// would show up only when that model is plugged in.
#include "catalog/ModelCatalog.h"
#include "catalog/PageFactory.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace {

QString nameOf(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

} // namespace

TEST(ModelCatalog, HasOneRowPerModelAndNoneOutside)
{
    ASSERT_EQ(ModelCatalog::all().size(), static_cast<size_t>(CORV_DEVICE_COUNT));
    QSet<QString> models;
    for (int type = 0; type < CORV_DEVICE_COUNT; ++type) {
        const ModelEntry *entry = ModelCatalog::find(type);
        ASSERT_NE(entry, nullptr) << type;
        EXPECT_EQ(entry->type, type);
        EXPECT_FALSE(nameOf(entry->model).isEmpty()) << type;
        EXPECT_FALSE(nameOf(entry->analyticsName).isEmpty()) << type;
        EXPECT_FALSE(models.contains(nameOf(entry->model)))
            << "model named twice: " << entry->model;
        models.insert(nameOf(entry->model));
    }
    for (const int outside : { -2, int(CORV_DEVICE_UNKNOWN), int(CORV_DEVICE_COUNT), 1000 })
        EXPECT_EQ(ModelCatalog::find(outside), nullptr) << outside;
}

// Every class a row names is the class registered for that model and role, and every class
// registered for a model is named by its row.
TEST(ModelCatalog, PageClassesResolveInThePageFactory)
{
    const PageFactory &factory = PageFactory::instance();
    for (const ModelEntry &entry : ModelCatalog::all()) {
        SCOPED_TRACE(entry.model);
        const struct
        {
            PageRole role;
            const char *className;
        } roles[] = {
            { PageRole::Bar, entry.classes.bar },
            { PageRole::DevInfo, entry.classes.info },
            { PageRole::Settings, entry.classes.settings },
            { PageRole::Lighting, entry.classes.lighting },
            { PageRole::Performance, entry.classes.performance },
            { PageRole::EdidDialog, entry.classes.edidDialog },
        };
        for (const auto &r : roles) {
            SCOPED_TRACE(static_cast<int>(r.role));
            EXPECT_EQ(factory.className(entry.type, r.role), nameOf(r.className));
            EXPECT_EQ(factory.has(entry.type, r.role), r.className != nullptr);
        }
    }
}

// What the window builds for a model's page set exists: a bar always, the pages of the set,
// a bar button for the middle page.
TEST(ModelCatalog, PageSetsHaveTheirPagesAndBarButtons)
{
    for (const ModelEntry &entry : ModelCatalog::all()) {
        SCOPED_TRACE(entry.model);
        EXPECT_NE(entry.classes.bar, nullptr);
        EXPECT_NE(entry.classes.info, nullptr);
        switch (entry.pages) {
        case PageSet::BarOnly:
            EXPECT_TRUE(entry.pcie);
            EXPECT_EQ(entry.settingsSignals, SettingsSignals::None);
            break;
        case PageSet::Settings:
            EXPECT_EQ(entry.bar.middle, TaskbarRow::Middle::None);
            break;
        case PageSet::LightingSettings:
            EXPECT_NE(entry.classes.lighting, nullptr);
            EXPECT_EQ(entry.bar.middle, TaskbarRow::Middle::Lighting);
            break;
        case PageSet::PerformanceSettings:
            EXPECT_NE(entry.classes.performance, nullptr);
            EXPECT_EQ(entry.bar.middle, TaskbarRow::Middle::PerformanceTest);
            break;
        }
        if (entry.pages != PageSet::BarOnly) {
            EXPECT_FALSE(entry.pcie);
            EXPECT_NE(entry.classes.settings, nullptr);
            EXPECT_NE(entry.settingsSignals, SettingsSignals::None);
        }
        // A renamable strip cell needs both the tutorials' and the bridge's identifier.
        EXPECT_EQ(entry.strip.cellPid == nullptr, entry.strip.cellHardwareId == nullptr);
        if (entry.strip.cellPid) {
            EXPECT_TRUE(entry.tutorials);
        }
    }
}

// Every picture a row names is in the resources (the bar's are named without their folder).
TEST(ModelCatalog, PicturesExist)
{
    for (const ModelEntry &entry : ModelCatalog::all()) {
        SCOPED_TRACE(entry.model);
        for (const char *strip :
            { entry.strip.normal, entry.strip.selected, entry.strip.disabled }) {
            if (strip) {
                EXPECT_TRUE(QFile::exists(QString::fromLatin1(strip))) << strip;
            }
        }
        for (const char *bar : { entry.bar.normal, entry.bar.hover, entry.bar.checked })
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/") + QString::fromLatin1(bar)))
                << bar;
        // Only cell models are drawn without a disabled picture and product name.
        EXPECT_EQ(entry.strip.disabled == nullptr, entry.strip.cellPid != nullptr);
    }
}

// A warmer runs once per process even when a second window asks again or a warmer itself asks
// (a page built inside a warmer): each would decode its pictures again otherwise.
TEST(PageFactory, WarmersRunOnceInTheOrderTheyCame)
{
    PageFactory factory;
    std::vector<int> ran;
    factory.addWarmer([&] {
        ran.push_back(1);
        factory.warmUp();
    });
    factory.addWarmer([&] { ran.push_back(2); });
    factory.warmUp();
    factory.warmUp();
    EXPECT_EQ(ran, (std::vector<int> { 1, 2 }));
}
