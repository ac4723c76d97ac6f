// Product enumeration, the built-in product table, table refresh and queries by product.
#include "LoopbackHttpServer.h"
#include "pluginlib/ModuleInfoApi.h"
#include "pluginlib/ModuleInfoPrivate.h"
#include "pluginlib/ServiceConfig.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Corvane;

namespace {

// Checks the product table from its built-in rows through replacement by newer files to the
// service queries that use its numbers. ModuleInfoApi starts with the built-in table; refreshSpec
// swaps it only for a complete file with a later time, and productFile and row build such files.
// The query tests send requests to a loopback server, whose address is put into the process-wide
// ServiceConfig before each test and dropped afterwards. A product without service numbers is
// answered with an empty array and no request.
QJsonObject productFile(const QString &updated, const QJsonArray &rows)
{
    return QJsonObject{{"updated", updated}, {"json_spec", 2}, {"products", rows}};
}

// The id is a parameter so that two rows for one model can be told apart afterwards.
QJsonObject row(const char *model, const char *platform, int id = 47)
{
    return QJsonObject{{"model", model}, {"platform", platform}, {"p_id", id},
                       {"category", 5}, {"category_s", 310}, {"type", "plugin"}};
}

} // namespace

TEST(ModuleInfoPrivateTest, ModelStrings)
{
    // The whole string has to match, letter case included, so "Jasorn Firmware" is not taken for
    // "Jasorn".
    EXPECT_EQ(ModuleInfoPrivate::toProductEnum("Jasorn"), ObsJasorn);
    EXPECT_EQ(ModuleInfoPrivate::toProductEnum("jasorn"), ObsProductNone);
    EXPECT_EQ(ModuleInfoPrivate::toProductEnum("Jasorn Firmware"), ObsJasornFirmware);
    EXPECT_EQ(ModuleInfoPrivate::toModelString(static_cast<ObsProduct>(2)), "");
    // Numbers without a model are skipped, and the others must convert back to themselves. A
    // product numbered 25 or higher needs a larger bound to be covered.
    for (int value = 0; value < 25; ++value) {
        const QString model = ModuleInfoPrivate::toModelString(static_cast<ObsProduct>(value));
        if (!model.isEmpty()) {
            EXPECT_EQ(ModuleInfoPrivate::toProductEnum(model.toStdString()), value);
        }
    }
    ModuleInfo::Spec spec;
    // The region is a comma-separated list matched without regard to case; an empty list is open
    // to every region.
    spec.region = "JP,TW";
    EXPECT_TRUE(ModuleInfoPrivate::regionUnlocked(spec, "tw"));
    EXPECT_FALSE(ModuleInfoPrivate::regionUnlocked(spec, "us"));
    spec.region.clear();
    EXPECT_TRUE(ModuleInfoPrivate::regionUnlocked(spec, "us"));
    EXPECT_FALSE(ModuleInfoPrivate::available(spec));
    // Zero is a valid service number, so all three at zero make the product available while the
    // untouched spec is not.
    spec.p_id = spec.category = spec.category_s = 0;
    EXPECT_TRUE(ModuleInfoPrivate::available(spec));
}

TEST(ModuleInfoApiTest, BuiltInTableForThisPlatform)
{
    ModuleInfoApi api;
    // List equality checks the table's order as well as its contents.
    const QList<ObsProduct> expected{ObsCorvaneCenter, ObsJasorn, ObsJasornFirmware, ObsKelorn,
                                     ObsLamorn,        ObsNevornG2, ObsCorvanePelmora, ObsTavrin};
    EXPECT_EQ(api.getAllProducts(), expected);
    EXPECT_EQ(api.findProduct("Jasorn Firmware"), ObsJasornFirmware);
    // The lookup goes by the rows of the table: ObsOstrelle exists as a value, but no row here
    // carries it.
    EXPECT_EQ(api.findProduct("Ostrelle"), ObsProductNone);

    const ModuleInfo::Spec tavrin = api.findSpec(ObsTavrin);
    EXPECT_EQ(tavrin.p_id, 0);
    EXPECT_EQ(tavrin.category, 2);
    EXPECT_EQ(tavrin.category_s, 45);
    EXPECT_TRUE(tavrin.visible);

    // A product without a row gives a default spec whose p_id is 0, the same as Tavrin's. The
    // empty model and the -1 categories are what mark it as missing.
    const ModuleInfo::Spec missing = api.findSpec(ObsOstrelle);
    EXPECT_EQ(missing.model, "");
    EXPECT_EQ(missing.p_id, 0);
    EXPECT_EQ(missing.category, -1);
    EXPECT_EQ(missing.category_s, -1);
}

TEST(ModuleInfoApiTest, BuiltInRowsCarryServiceNumbers)
{
    // -1 stands for a number the service does not have, while 0 is a real one. That is why
    // CorvanePelmora counts as available and Kelorn does not.
    const struct
    {
        ObsProduct product;
        const char *model;
        int id, category, sub;
        const char *type;
        bool visible;
    } rows[] = {
        {ObsCorvaneCenter, "CorvaneCenter", 47, 5, 310, "plugin", false},
        {ObsJasorn, "Jasorn", 47, 5, 305, "device", true},
        {ObsJasornFirmware, "Jasorn Firmware", 50, 1, 20, "fw", false},
        {ObsKelorn, "Kelorn", -1, -1, -1, "device", false},
        {ObsLamorn, "Lamorn", -1, -1, -1, "device", false},
        {ObsNevornG2, "NevornG2", -1, -1, -1, "device", false},
        {ObsCorvanePelmora, "CorvanePelmora", 0, 2, 50, "app", false}, // no "p_id" in the row
        {ObsTavrin, "Tavrin", 0, 2, 45, "app", true},
    };
    ModuleInfoApi api;
    for (const auto &r : rows) {
        const ModuleInfo::Spec spec = api.findSpec(r.product);
        EXPECT_EQ(spec.model, r.model);
        EXPECT_EQ(spec.p_id, r.id) << r.model;
        EXPECT_EQ(spec.category, r.category) << r.model;
        EXPECT_EQ(spec.category_s, r.sub) << r.model;
        EXPECT_EQ(spec.type, r.type) << r.model;
        EXPECT_EQ(spec.visible, r.visible) << r.model;
        EXPECT_EQ(spec.region, "") << r.model;
        EXPECT_EQ(ModuleInfoPrivate::available(spec), r.id != -1) << r.model;
    }
}

TEST(ModuleInfoApiTest, RefreshTakesOnlyNewerCompleteFiles)
{
    ModuleInfoApi api;
    // This row is acceptable by itself, so each refusal below comes from the rest of the file: a
    // missing or zero "json_spec", "products" that is not an array, or a time that is not later.
    const QJsonArray macRow{row("CorvaneCenter", "mac")};
    EXPECT_FALSE(api.refreshSpec(QJsonObject()));
    EXPECT_FALSE(api.refreshSpec(QJsonObject{{"updated", "2030/01/01 00:00:00"}, {"products", macRow}}));
    EXPECT_FALSE(api.refreshSpec(QJsonObject{
        {"updated", "2030/01/01 00:00:00"}, {"json_spec", 0}, {"products", macRow}}));
    EXPECT_FALSE(api.refreshSpec(QJsonObject{
        {"updated", "2030/01/01 00:00:00"}, {"json_spec", 2}, {"products", "x"}}));
    EXPECT_FALSE(api.refreshSpec(productFile("2024/11/12 16:21:43", macRow))); // same time
    EXPECT_FALSE(api.refreshSpec(productFile("not a time", macRow)));
    // Refused files leave the earlier table untouched.
    EXPECT_EQ(api.getAllProducts().size(), 8);

    // A later file replaces everything, duplicates included; "win" rows are skipped.
    EXPECT_TRUE(api.refreshSpec(productFile(
        "2025/01/01 00:00:00", {row("CorvaneCenter", "mac"), row("Jasorn", "win"),
                                row("Unknown", "mac"), row("CorvaneCenter", "win|mac", 48)})));
    // Of the four rows, "Jasorn" is for the other platform and "Unknown" has no product value,
    // which leaves the two for CorvaneCenter.
    EXPECT_EQ(api.getAllProducts(), (QList<ObsProduct>{ObsCorvaneCenter, ObsCorvaneCenter}));
    // Among duplicate rows the later one answers, so the id is 48 and not 47.
    EXPECT_EQ(api.findSpec(ObsCorvaneCenter).p_id, 48);

    // The time has to beat the 2025 file accepted just before. A file without a row for this
    // platform is still accepted and empties the table.
    EXPECT_TRUE(api.refreshSpec(productFile("2026/01/01 00:00:00", {row("Jasorn", "win")})));
    EXPECT_TRUE(api.getAllProducts().isEmpty());
}

// Points the software query at the loopback server, which as a member is already running when
// SetUp asks for its address.
class ModuleInfoQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ServiceConfig is shared by the whole process, so settings left by an earlier test are
        // dropped before the new address is set.
        ServiceConfig::reload();
        ASSERT_TRUE(ServiceConfig::setSoftwareInfoUrl(server.baseUrl()
                                                      + "/software/software_api.php"));
        server.setSoftwareInfoReply(R"([{"version":"4.0.7","status":"1"}])");
    }
    // Keeps the address of a server that is about to go away from reaching later tests.
    void TearDown() override { ServiceConfig::reload(); }
    LoopbackHttpServer server;
};

TEST_F(ModuleInfoQueryTest, UnknownToServiceAnswersEmptyAtOnce)
{
    ModuleInfoApi api;
    // The two cases differ: Kelorn has a row with -1 numbers, Ostrelle has no row at all.
    for (ObsProduct product : {ObsKelorn, ObsOstrelle}) {
        QSignalSpy found(&api, &ModuleInfoApi::infoFound);
        api.downloadLatestInfo(product, 3, {});
        ASSERT_EQ(found.size(), 1); // synchronously
        EXPECT_EQ(found.first().at(0).value<ObsProduct>(), product);
        EXPECT_TRUE(found.first().at(1).value<QJsonArray>().isEmpty());

        ObsProduct seen = ObsProductNone;
        // With a callback the answer is also given before the call returns, so the captured local
        // is still alive.
        api.downloadLatestInfo(product, 3, [&](ObsProduct p, const QJsonArray &) { seen = p; });
        EXPECT_EQ(seen, product);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ModuleInfoQueryTest, AnswerArrivesOnOwnerThreadForItsProduct)
{
    ModuleInfoApi api;
    QSignalSpy found(&api, &ModuleInfoApi::infoFound);
    api.downloadLatestInfo(ObsTavrin, 1, {});
    // Waiting runs this thread's event loop, which lets the answer be delivered here.
    ASSERT_TRUE(found.wait(10000));
    EXPECT_EQ(found.first().at(0).value<ObsProduct>(), ObsTavrin);
    EXPECT_EQ(found.first().at(1).value<QJsonArray>().size(), 1);
    ASSERT_EQ(server.requests().size(), 1);
    // The categories 2 and 45 come from Tavrin's row in the built-in table. The text is compared
    // whole, so field order counts too.
    EXPECT_EQ(server.requests().first().body,
              "os=7&p_category=2&p_category_s=45&corvane_api=sfyuiwr_gdiygjt");
}

TEST_F(ModuleInfoQueryTest, DownloadAllQueriesKnownProducts)
{
    ModuleInfoApi api;
    QSignalSpy found(&api, &ModuleInfoApi::infoFound);
    api.downloadAllInfo(3);
    // Three of the eight products have no service numbers and are answered inside the call. The
    // other five each send one request, which gives 3 + 5 = 8 answers in the end.
    EXPECT_EQ(found.size(), 3); // products 6, 7 and 5 at once
    // Waits up to about ten seconds, running events in between so that answers can arrive.
    for (int i = 0; i < 1000 && found.size() < 8; ++i)
        QTest::qWait(10);
    EXPECT_EQ(found.size(), 8);
    EXPECT_EQ(server.requests().size(), 5);
}
