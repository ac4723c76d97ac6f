// The shared update check and the update panel against the loopback server: markers, the
// page hint, and which dialog a user's check ends in.
#include "update/UpdateCheckFlow.h"
#include "update/WidgetSoftwareUpgrade.h"

#include "LoopbackHttpServer.h"
#include "ModalDialogAnswerer.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "pluginlib/ServiceConfig.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "update/DlgDownloadMessageBox.h"
#include "update/DlgNewVersionMessageBox.h"
#include "update/SoftwareInfoApi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// One published entry without array brackets. The two links differ in host, so a test can tell
// which of them was chosen. The default country is that of the machine running the test, without
// which the entry would be passed over.
QByteArray record(const QString &version, const QString &country = getSystemCountryCode())
{
    return QStringLiteral(
        R"({"version":"%1","country":"%2","status":"1",)"
        R"("download_global":"https://g.example/%1.zip",)"
        R"("download_ftp":"https://f.example/%1.zip","description":"<b>notes</b>"})")
        .arg(version, country)
        .toUtf8();
}

// Puts the update check between two loopback servers: one answers the software query, the other
// only decides whether the network counts as reachable. Derived fixtures hang the object under
// test on the page, and the tests then read markers, signals and boxes found below that page.
// Tests change the reply or the online state between checks to play a sequence of events.
class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Corvane::ServiceConfig::setSoftwareInfoUrl(
            server.baseUrl() + "/software/software_api.php"));
        // Both reachability probes go to the loopback server: "/" decides online or offline.
        qputenv("TAVRIN_PROBE_URL", probes.baseUrl().toUtf8());
        qputenv("TAVRIN_API_URL", probes.baseUrl().toUtf8());
        // Online is the starting state; a test that wants otherwise changes it before its check.
        setOnline(true);
        page.resize(600, 400);
    }
    void TearDown() override
    {
        // Environment variables belong to the whole process and would reach later tests.
        qunsetenv("TAVRIN_PROBE_URL");
        qunsetenv("TAVRIN_API_URL");
        Corvane::ServiceConfig::reload();
    }

    void setOnline(bool online)
    {
        LoopbackHttpServer::Route route;
        // Offline is played by an error status from a server that still answers, so the probes
        // fail quickly and can be counted.
        route.status = online ? 200 : 404;
        route.contentType = "text/html";
        probes.setRoute("/", route);
    }

    // The visible information box of the page, if any.
    DlgNetworkMessageBox *shownBox() const
    {
        // Looks below the page only, and skips boxes that exist but are closed or not yet shown.
        // Null means none is open, so callers assert on it before reading the text.
        for (DlgNetworkMessageBox *box : page.findChildren<DlgNetworkMessageBox *>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }
    // Takes the expected wording from a box of its own, so the comparison holds in whatever
    // language the texts are loaded.
    static QString latestText()
    {
        DlgNetworkMessageBox box;
        box.showLastestVersionMessage();
        return box.messageLabel()->text();
    }
    static QString noNetworkText()
    {
        DlgNetworkMessageBox box;
        box.showNoNetworkMessage();
        return box.messageLabel()->text();
    }
    // Counts from the start of the test; a test interested in one check compares with an earlier
    // count.
    int softwareQueries() const
    {
        int count = 0;
        for (const auto &request : server.requests())
            count += request.path == "/software/software_api.php";
        return count;
    }

    LoopbackHttpServer server;
    LoopbackHttpServer probes;
    // Declared last and so destroyed first: the flow or panel it owns goes while both servers
    // still exist.
    QWidget page;
};

class FirmwareCheckTest : public UpdateCheckTest
{
protected:
    void SetUp() override
    {
        UpdateCheckTest::SetUp();
        marker = new QLabel(&page);
        flow = new UpdateCheckFlow(UpdateCheckFlow::Kind::Firmware, &page);
        flow->setMarker(marker);
        flow->setSoftwareInfoQuery(
            [](SoftwareInfoApi &api) { api.requestLatestNevornFW(QStringLiteral("1.0.0.5")); });
        page.show();
        // Showing the page shows its children too, so the marker is hidden afterwards. From here
        // on a visible marker means the flow has shown it.
        marker->hide();
    }

    QLabel *marker = nullptr;
    UpdateCheckFlow *flow = nullptr;
};

TEST_F(FirmwareCheckTest, AutomaticCheckOnlyMarksTheNewerVersion)
{
    server.setSoftwareInfoReply("[" + record("1.0.0.6") + "]");
    QSignalSpy changed(flow, &UpdateCheckFlow::newVersionChanged);
    // Present although no dialog is expected: it records any modal one that opens and rejects it,
    // so a mistake fails the test instead of hanging it.
    ModalDialogAnswerer dialogs;
    ASSERT_TRUE(flow->startCheck(UpdateCheckFlow::Start::Automatic));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_TRUE(changed[0][0].toBool());
    EXPECT_TRUE(flow->hasNewVersion());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_TRUE(dialogs.seen().isEmpty());
    EXPECT_EQ(shownBox(), nullptr);
    // The automatic check does not probe the network.
    EXPECT_TRUE(probes.requests().isEmpty());
}

TEST_F(FirmwareCheckTest, UserCheckOffersTheVersionThenTheDownload)
{
    server.setSoftwareInfoReply("[" + record("1.0.0.6") + "]");
    QSignalSpy changed(flow, &UpdateCheckFlow::newVersionChanged);
    ModalDialogAnswerer dialogs;
    QString offered;
    QUrl downloadUrl;
    // Answers run from the answerer's timer while the dialog sits in exec(). Clicking OK on the
    // offer is what leads to the download dialog.
    dialogs.onNext<DlgNewVersionMessageBox>([&](DlgNewVersionMessageBox *box) {
        offered = box->findChild<QLabel *>("labelMessage")->text();
        box->findChild<QPushButton *>("btnOk")->click();
    });
    dialogs.onNext<DlgDownloadMessageBox>([&](DlgDownloadMessageBox *box) {
        // Read while the dialog is still open, before the click that closes it.
        downloadUrl = box->chosenUrl();
        box->findChild<QPushButton *>("btnClose")->click();
    });
    ASSERT_TRUE(flow->startCheck(UpdateCheckFlow::Start::User));
    ASSERT_TRUE(changed.wait(20000));
    EXPECT_TRUE(offered.endsWith("1.0.0.6")) << offered.toStdString();
    // A machine in "cn" is given the download_ftp link, any other the download_global one.
    const QString host = getSystemCountryCode() == "cn" ? "f.example" : "g.example";
    EXPECT_EQ(downloadUrl, QUrl("https://" + host + "/1.0.0.6.zip"));
    // Declining the download still leaves the update marked.
    EXPECT_TRUE(changed[0][0].toBool());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(dialogs.seen(), QStringList({ "DlgNewVersionMessageBox", "DlgDownloadMessageBox" }));
}

TEST_F(FirmwareCheckTest, UserCheckWithoutNewerVersionSaysSo)
{
    server.setSoftwareInfoReply("[" + record("1.0.0.6") + "]");
    QSignalSpy changed(flow, &UpdateCheckFlow::newVersionChanged);
    // The marker has to be on first, so that the user's check can be seen to take it off.
    flow->startCheck(UpdateCheckFlow::Start::Automatic);
    ASSERT_TRUE(changed.wait(10000));
    ASSERT_TRUE(marker->isVisible());

    // The same version as the installed one, which is not newer.
    server.setSoftwareInfoReply("[" + record("1.0.0.5") + "]");
    ModalDialogAnswerer dialogs;
    ASSERT_TRUE(flow->startCheck(UpdateCheckFlow::Start::User));
    ASSERT_TRUE(changed.wait(10000));
    // The spy still holds the signal of the automatic check, so the user's answer is the second
    // entry.
    EXPECT_FALSE(changed[1][0].toBool());
    EXPECT_FALSE(marker->isVisible());
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->messageLabel()->text(), latestText());
    // The information box is not run as a modal dialog, so the answerer must not have seen it.
    EXPECT_TRUE(dialogs.seen().isEmpty());
}

TEST_F(FirmwareCheckTest, UserCheckOfflineShowsTheNetworkBoxAndSendsNothing)
{
    setOnline(false);
    QSignalSpy changed(flow, &UpdateCheckFlow::newVersionChanged);
    ASSERT_TRUE(flow->startCheck(UpdateCheckFlow::Start::User));
    // Waits for the box, because a check that ends offline sends no change signal to wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() != nullptr; }, 20000));
    EXPECT_EQ(shownBox()->messageLabel()->text(), noNetworkText());
    EXPECT_EQ(softwareQueries(), 0);
    EXPECT_EQ(changed.size(), 0);
    // Both probes were tried before giving up.
    EXPECT_EQ(probes.requests().size(), 2);
}

TEST_F(FirmwareCheckTest, FailedQueryOfTheUserShowsTheNetworkBox)
{
    // The probes succeed here and only the query fails, yet the user gets the same box as when
    // offline.
    server.setSoftwareInfoReply("[]", 500);
    QSignalSpy changed(flow, &UpdateCheckFlow::newVersionChanged);
    ASSERT_TRUE(flow->startCheck(UpdateCheckFlow::Start::User));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() != nullptr; }, 10000));
    EXPECT_EQ(shownBox()->messageLabel()->text(), noNetworkText());
    EXPECT_EQ(changed.size(), 0);
    EXPECT_FALSE(flow->hasNewVersion());
}

// A first check that never got an answer must not swallow the user's next check.
TEST_F(FirmwareCheckTest, FailedAutomaticCheckLeavesTheUsersCheckLoud)
{
    server.setSoftwareInfoReply("[]", 500);
    flow->startCheck(UpdateCheckFlow::Start::Automatic);
    // The request reaching the server is the only outward sign of this check; the pause after it
    // gives the failure time to come back and be handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return softwareQueries() == 1; }, 10000));
    QTest::qWait(200);
    // An automatic check fails silently.
    EXPECT_EQ(shownBox(), nullptr);

    server.setSoftwareInfoReply("[" + record("1.0.0.7") + "]");
    QSignalSpy changed(flow, &UpdateCheckFlow::newVersionChanged);
    ModalDialogAnswerer dialogs;
    dialogs.onNext<DlgNewVersionMessageBox>(
        [](DlgNewVersionMessageBox *box) { box->findChild<QPushButton *>("btnCancle")->click(); });
    // True means the failed check no longer counts as running, so a new one can start.
    ASSERT_TRUE(flow->startCheck(UpdateCheckFlow::Start::User));
    ASSERT_TRUE(changed.wait(20000));
    // Declining the offer ends the check there, without a download dialog, and the marker still
    // comes on.
    EXPECT_EQ(dialogs.seen(), QStringList("DlgNewVersionMessageBox"));
    EXPECT_TRUE(marker->isVisible());
}

TEST(UpdateOffer, ShortAnswerListCountsAsNoNewerVersion)
{
    // All four entries are needed: the flag alone does not make an offer, nor does a full list
    // without the flag.
    EXPECT_FALSE(UpdateOffer::fromInfo(true, { "1.2" }).newer);
    EXPECT_FALSE(UpdateOffer::fromInfo(false, { "1", "a", "b", "c" }).newer);
    const UpdateOffer offer
        = UpdateOffer::fromInfo(true, { "1.2", "https://a/x", "https://b/y", "d" });
    EXPECT_TRUE(offer.newer);
    // Entry 1 is the general link and entry 2 the one for "cn", the order in which SoftwareInfoApi
    // reports them.
    EXPECT_EQ(offer.url, QUrl("https://a/x"));
    EXPECT_EQ(offer.urlForCn, QUrl("https://b/y"));
}

TEST(WidgetSoftwareUpgradeVersions, ComparesPartByPartAsNumbers)
{
    const struct
    {
        const char *a;
        const char *b;
        bool newer;
    } cases[] = {
        { "4.1.17.1", "4.1.17", true },
        { "4.1.9", "4.1.17", false },
        { "4.2", "4.1.17", true },
        { "4.1.17", "4.1.17", false },
        { "4.1.17.0", "4.1.17", false },
        { "0.0.1", "", true },
        { "1.x.2", "1.0.1", true },
        { "1.99999999999", "1.5", false },
        { "", "", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(WidgetSoftwareUpgrade::compareVersions(c.a, c.b), c.newer)
            << c.a << " vs " << c.b;
}

// Drives the panel that checks several products at once and sums them up in one hint. A hint
// signal comes with each product's answer and carries the state of the whole panel, so the tests
// wait for a number of signals and read the last.
class PanelTest : public UpdateCheckTest
{
protected:
    void SetUp() override
    {
        UpdateCheckTest::SetUp();
        panel = new WidgetSoftwareUpgrade(&page);
        page.show();
    }
    QWidget *marker(const char *name) const { return panel->findChild<QWidget *>(name); }
    // Counts every signal in the spy, so pass a new or cleared one. With three products, three
    // answers mean that the whole round is over.
    void requestAndWait(QSignalSpy &hints, int answers)
    {
        panel->requestAppVersion();
        // The streaming application has no service entry here and answers at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return hints.size() >= answers; }, 20000));
    }

    WidgetSoftwareUpgrade *panel = nullptr;
};

TEST_F(PanelTest, ShowsVersionsAndHidesTheStreamingApplication)
{
    EXPECT_EQ(panel->findChild<QLabel *>("labelSoftwareVersion")->text(), "v4.1.17");
    EXPECT_FALSE(panel->findChild<QWidget *>("widget_zosk")->isVisible());
    EXPECT_TRUE(panel->findChild<QWidget *>("widget_zoskplug")->isVisible());
    // isHidden() asks about the marker itself; isVisible() would also be false just because a
    // parent is hidden.
    for (const char *name : { "imgUpdateAppTip", "imgUpdateAppTip_2", "imgUpdateAppTip_3" })
        EXPECT_TRUE(marker(name)->isHidden()) << name;
}

TEST_F(PanelTest, AutomaticCheckMarksProductsAndSetsTheHintWithoutDialogs)
{
    server.setSoftwareInfoReply("[" + record("4.1.18") + "]");
    QSignalSpy hints(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
    ModalDialogAnswerer dialogs;
    requestAndWait(hints, 3);
    EXPECT_TRUE(hints.last()[0].toBool());
    EXPECT_TRUE(panel->hasNewVersion());
    EXPECT_TRUE(marker("imgUpdateAppTip")->isVisible());
    EXPECT_TRUE(marker("imgUpdateAppTip_3")->isVisible());
    EXPECT_TRUE(dialogs.seen().isEmpty());
    EXPECT_EQ(shownBox(), nullptr);
}

TEST_F(PanelTest, RecordsOfOtherCountriesOrUnpublishedDoNotCount)
{
    // replace() changes nothing if the text is not found, which would leave the entry published;
    // the pattern must match the spelling in record(). Both versions are above 4.1.17, so only
    // country and status keep them out.
    const QByteArray unpublished
        = QByteArray(record("4.1.20")).replace(R"("status":"1")", R"("status":"0")");
    server.setSoftwareInfoReply("[" + record("4.1.19", "zz") + "," + unpublished + "]");
    QSignalSpy hints(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
    requestAndWait(hints, 3);
    EXPECT_FALSE(panel->hasNewVersion());
    EXPECT_FALSE(hints.last()[0].toBool());
}

TEST_F(PanelTest, UserChecksWithoutNewerVersionDropTheHintOnceNoneIsLeft)
{
    // The plug-in is not installed, so any release is newer for it; 4.1.18 is newer for both.
    server.setSoftwareInfoReply("[" + record("4.1.18") + "]");
    QSignalSpy hints(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
    requestAndWait(hints, 3);
    ASSERT_TRUE(panel->hasNewVersion());

    // An empty list is a valid answer meaning no newer version, unlike a failed query.
    server.setSoftwareInfoReply("[]");
    // From here the spy holds only what the click brings.
    hints.clear();
    panel->findChild<QPushButton *>("btnSoftwareUpdate")->click();
    ASSERT_TRUE(hints.wait(10000));
    EXPECT_TRUE(hints.last()[0].toBool()) << "the plug-in still has a newer version";
    EXPECT_TRUE(marker("imgUpdateAppTip")->isHidden());
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->messageLabel()->text(), latestText());
    // Closed so that it is not taken for the box of the next check.
    shownBox()->close();

    hints.clear();
    panel->findChild<QPushButton *>("btnZoskPlugUpdate")->click();
    ASSERT_TRUE(hints.wait(10000));
    // The plug-in was the last product with a newer version, so only now does the hint go out.
    EXPECT_FALSE(hints.last()[0].toBool());
    EXPECT_TRUE(marker("imgUpdateAppTip_3")->isHidden());
    EXPECT_FALSE(panel->hasNewVersion());
}

TEST_F(PanelTest, UserCheckWithNewerVersionOffersItAndMarksIt)
{
    server.setSoftwareInfoReply("[" + record("4.1.17") + "]");
    QSignalSpy hints(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
    requestAndWait(hints, 3);
    EXPECT_TRUE(marker("imgUpdateAppTip")->isHidden()) << "4.1.17 is the installed version";

    // Two newer records: the offer must name the higher one, 4.1.19, not the first in the list.
    server.setSoftwareInfoReply("[" + record("4.1.18") + "," + record("4.1.19") + "]");
    hints.clear();
    ModalDialogAnswerer dialogs;
    QString offered;
    dialogs.onNext<DlgNewVersionMessageBox>([&](DlgNewVersionMessageBox *box) {
        offered = box->findChild<QLabel *>("labelMessage")->text();
        box->findChild<QPushButton *>("btnCancle")->click();
    });
    panel->findChild<QPushButton *>("btnSoftwareUpdate")->click();
    ASSERT_TRUE(hints.wait(20000));
    EXPECT_TRUE(offered.endsWith("4.1.19")) << offered.toStdString();
    // Cancelling the offer does not clear the hint or the marker.
    EXPECT_TRUE(hints.last()[0].toBool());
    EXPECT_TRUE(marker("imgUpdateAppTip")->isVisible());
}

TEST_F(PanelTest, UserCheckOfflineSendsNoQuery)
{
    QSignalSpy hints(panel, &WidgetSoftwareUpgrade::notifySettingUpgradeTip);
    server.setSoftwareInfoReply("[]");
    requestAndWait(hints, 3);
    // Taken once the automatic round has been answered, so its own queries are not mistaken for
    // the user's.
    const int before = softwareQueries();
    setOnline(false);
    panel->findChild<QPushButton *>("btnSoftwareUpdate")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() != nullptr; }, 20000));
    EXPECT_EQ(shownBox()->messageLabel()->text(), noNetworkText());
    // Gives a query sent despite the failed probes time to reach the server and be counted.
    QTest::qWait(200);
    EXPECT_EQ(softwareQueries(), before);
}

} // namespace
