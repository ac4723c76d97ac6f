// The HTTP layer against the loopback server: bodies, callbacks, failures, file downloads.
#include "LoopbackHttpServer.h"
#include "net/NetworkAsyncCommand.h"
#include "net/NetworkSyncCommand.h"
#include "pluginlib/ServiceConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>
#include <atomic>
#include <curl/curl.h>
#include <future>
#include <gtest/gtest.h>

using Corvane::ServiceConfig;

namespace {

// Drives the asynchronous and synchronous commands against a loopback server and checks what
// reaches the server and what comes back. SetUp makes that server the configured content host,
// because requests to other hosts are refused before they start. Most tests register a route, fill
// a RequestSetting and pass it to run, which blocks until the callback delivers the reply. A reply
// carries the curl code apart from the HTTP status; an empty handle means that no transfer was
// started.
class HttpLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The configuration belongs to the process, so it is reset before the new address is set
        // and again in TearDown.
        ServiceConfig::reload();
        ASSERT_TRUE(ServiceConfig::setContentBaseUrl(server.baseUrl() + "/cdn/"));
    }
    void TearDown() override { ServiceConfig::reload(); }

    // The path is appended as it is and has to start with "/". Routes live under /cdn/ to fall
    // below the configured base.
    std::string url(const char *path) const { return (server.baseUrl() + path).toStdString(); }

    // Runs one asynchronous request and waits for its callback.
    ReplyHandle run(const RequestSetting &setting, bool post, bool *calledOnOtherThread = nullptr)
    {
        std::promise<ReplyHandle> done;
        auto future = done.get_future();
        const auto testThread = std::this_thread::get_id();
        std::atomic<int> calls{0};
        {
            // The inner scope destroys the command before the call count is read below, while
            // everything the callback captures is still alive.
            NetworkAsyncCommand command;
            auto callback = [&](ReplyHandle reply) {
                if (calledOnOtherThread)
                    *calledOnOtherThread = std::this_thread::get_id() != testThread;
                // A promise accepts one value and throws on a second, so only the first call
                // fulfils it. Further calls are just counted.
                if (++calls == 1)
                    done.set_value(reply);
            };
            if (post)
                command.post(setting, {}, callback);
            else
                command.get(setting, {}, callback);
            EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        }
        // Read after the command is gone, so a second callback made during its destruction would
        // be counted too.
        EXPECT_EQ(calls.load(), 1);
        return future.get();
    }

    LoopbackHttpServer server;
};

TEST_F(HttpLayerTest, PostBodiesAreSentAsBuilt)
{
    LoopbackHttpServer::Route ok;
    ok.body = "[]";
    server.setRoute("/cdn/form", ok);

    // Type 0 joins the fields as name=value pairs with "&", while type 1 sends postData and
    // ignores the fields. An empty form still produces a request with an empty body.
    struct Case
    {
        int postType;
        std::vector<std::pair<std::string, std::string>> fields;
        std::string postData;
        QByteArray expected;
    };
    const Case cases[] = {
        {0, {{"os", "7"}, {"id", "3"}}, "", "os=7&id=3"},
        {0, {{"q", "a&b=c"}}, "", "q=a&b=c"}, // values go out unescaped
        {1, {{"ignored", "x"}}, "raw body", "raw body"},
        {0, {}, "", ""},
    };
    for (const Case &c : cases) {
        // Drops the requests of earlier rounds, so that exactly one is expected below.
        server.clearRequests();
        RequestSetting setting;
        setting.url = url("/cdn/form");
        setting.postType = c.postType;
        setting.formFields = c.fields;
        setting.postData = c.postData;
        setting.headers = {"Content-Type: application/x-www-form-urlencoded"};
        const ReplyHandle reply = run(setting, true);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->curlCode.load(), 0);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first().method, "POST");
        EXPECT_EQ(requests.first().body, c.expected);
        EXPECT_EQ(requests.first().headers.value("content-type"),
                  "application/x-www-form-urlencoded");
    }
}

TEST_F(HttpLayerTest, GetDeliversBodyOnCheckingThread)
{
    LoopbackHttpServer::Route route;
    route.body = "hello";
    server.setRoute("/cdn/plain", route);
    RequestSetting setting;
    setting.url = url("/cdn/plain");
    bool otherThread = false;
    const ReplyHandle reply = run(setting, false, &otherThread);
    ASSERT_TRUE(reply);
    // The callback does not run on the thread that made the request, so code passed as a callback
    // has to guard what it shares with the caller.
    EXPECT_TRUE(otherThread);
    EXPECT_EQ(reply->curlCode.load(), 0);
    EXPECT_EQ(reply->httpCode.load(), 200);
    EXPECT_STREQ(reply->errorText(reply->curlCode), "No error");
    EXPECT_STREQ(reply->handler->getData(), "hello");
    // Asked twice on purpose: reading the body does not use it up.
    EXPECT_STREQ(reply->handler->getData(), "hello");
}

TEST_F(HttpLayerTest, HttpErrorsAndRedirectsAreNotTransferFailures)
{
    LoopbackHttpServer::Route target;
    target.body = "moved here";
    server.setRoute("/cdn/target", target);
    LoopbackHttpServer::Route redirect;
    redirect.status = 302;
    // The redirect leads to the same allowed host, and the reply then holds the body of the
    // target, not that of the 302.
    redirect.location = (server.baseUrl() + "/cdn/target").toUtf8();
    server.setRoute("/cdn/redirect", redirect);

    RequestSetting setting;
    setting.url = url("/cdn/redirect");
    ReplyHandle reply = run(setting, false);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->curlCode.load(), 0);
    EXPECT_STREQ(reply->handler->getData(), "moved here");

    // No route exists for this path. The 404 arrives as a completed transfer with curl code 0, so
    // callers have to check httpCode as well.
    setting.url = url("/cdn/missing");
    reply = run(setting, false);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->curlCode.load(), 0);
    EXPECT_EQ(reply->httpCode.load(), 404);
}

TEST_F(HttpLayerTest, RequestsThatNeverStartCallBackWithEmptyHandle)
{
    // A setting without a URL still calls back exactly once, as run checks, so callers waiting for
    // the callback are not left hanging.
    RequestSetting empty;
    EXPECT_FALSE(run(empty, false));
    EXPECT_FALSE(run(empty, true));

    // Hosts other than the configured ones are refused before any connection is made.
    RequestSetting foreign;
    foreign.url = "http://10.255.255.1/cdn/plugins.json";
    EXPECT_FALSE(run(foreign, false));
    foreign.url = "https://elsewhere.invalid/cdn/plugins.json";
    EXPECT_FALSE(run(foreign, true));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpLayerTest, TransferFailuresCarryCurlCodeAndText)
{
    quint16 closedPort = 0;
    {
        // Listening on port 0 lets the system choose a free port. The probe closes at the end of
        // the scope, which leaves a port number nobody is listening on.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    // The closed port has to be a configured host, or the request would be refused up front with
    // an empty handle instead of failing to connect.
    ASSERT_TRUE(ServiceConfig::setContentTestBaseUrl(
        QStringLiteral("http://127.0.0.1:%1/cdn/").arg(closedPort)));
    RequestSetting refused;
    refused.url = QStringLiteral("http://127.0.0.1:%1/cdn/x").arg(closedPort).toStdString();
    ReplyHandle reply = run(refused, false);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->curlCode.load(), CURLE_COULDNT_CONNECT);
    EXPECT_STRNE(reply->errorText(reply->curlCode), "No error");

    // The server breaks off in the middle of the body, which has to count as a failure although a
    // response had begun.
    LoopbackHttpServer::Route cut;
    cut.body = QByteArray(64 * 1024, 'x');
    cut.truncate = true;
    server.setRoute("/cdn/cut", cut);
    RequestSetting truncated;
    truncated.url = url("/cdn/cut");
    reply = run(truncated, false);
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->curlCode.load(), 0);

    // -1 is not a curl code; it has its own text for a transfer that has not finished.
    EXPECT_STREQ(curlErrorText(-1), "CURL not performed finished");
}

TEST_F(HttpLayerTest, DownloadsLandOnlyWhenComplete)
{
    QTemporaryDir temp;
    // Neither level of this folder exists yet; the download has to create both.
    const QString folder = temp.filePath(QStringLiteral("new/sub"));
    LoopbackHttpServer::Route file;
    file.body = "PK-installer-bytes";
    server.setRoute("/cdn/setup.zip", file);
    LoopbackHttpServer::Route cut;
    cut.body = QByteArray(64 * 1024, 'y');
    cut.truncate = true;
    server.setRoute("/cdn/cut.zip", cut);

    RequestSetting setting;
    setting.downloadFolder = folder.toStdWString();
    setting.url = url("/cdn/setup.zip");
    ReplyHandle reply = run(setting, false);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->curlCode.load(), 0);
    // In a download the body goes to disk: getData returns null and getResponse gives the path of
    // the file instead.
    EXPECT_EQ(reply->handler->getData(), nullptr);
    const QString path = QString::fromStdWString(reply->handler->getResponse());
    EXPECT_EQ(path, folder + "/setup.zip");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), file.body);
    // Data is collected under the ".part" name, which must be gone once the file is complete.
    EXPECT_FALSE(QFile::exists(path + ".part"));

    // A cut transfer and an error page leave neither the file nor its partial copy.
    for (const char *name : {"/cdn/cut.zip", "/cdn/absent.zip"}) {
        setting.url = url(name);
        // The first name ends in a curl error and the second in a 404 page, so both the transfer
        // result and the HTTP status decide whether a file is kept.
        reply = run(setting, false);
        ASSERT_TRUE(reply);
        const QString target = QString::fromStdWString(reply->handler->getResponse());
        EXPECT_FALSE(QFile::exists(target)) << name;
        EXPECT_FALSE(QFile::exists(target + ".part")) << name;
    }

    // A URL ending in "/" names no file.
    setting.url = url("/cdn/");
    reply = run(setting, false);
    ASSERT_TRUE(reply);
    // Listing the folder also shows that the failed downloads left the earlier setup.zip in place.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"setup.zip"});
}

TEST_F(HttpLayerTest, DestroyingCommandStopsSlowTransfer)
{
    LoopbackHttpServer::Route slow;
    slow.body = QByteArray(200, 'z');
    slow.chunkBytes = 1;
    slow.chunkDelayMs = 100; // 20 s in total
    server.setRoute("/cdn/slow", slow);
    RequestSetting setting;
    setting.url = url("/cdn/slow");

    std::atomic<int> calls{0};
    // 12345 would mean that the callback never ran, and -2 that it received an empty handle.
    std::atomic<int> code{12345};
    QElapsedTimer clock;
    {
        NetworkAsyncCommand command;
        command.get(setting, {}, [&](ReplyHandle reply) {
            ++calls;
            code = reply ? reply->curlCode.load() : -2;
        });
        // Waits until the server has seen the request, so that the command is destroyed during a
        // transfer and not before it.
        ASSERT_TRUE(server.waitForRequests(1, 5000));
        QThread::msleep(300);
        EXPECT_FALSE(command.finished());
        // Started as the last step in the scope, so the time measured is that of the destructor
        // alone.
        clock.start();
    }
    // The full body would take 20 seconds, so staying below five shows that the transfer was cut
    // short.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(calls.load(), 1);
    // Either curl was stopped by its callback, or the code still holds -1 because the transfer had
    // not finished.
    EXPECT_TRUE(code == CURLE_ABORTED_BY_CALLBACK || code == -1) << code;
}

TEST_F(HttpLayerTest, MalformedUtf8NeverThrows)
{
    LoopbackHttpServer::Route garbage;
    // 0xff and 0xfe never occur in UTF-8, 0xc3 lacks its second byte, and the next two continue
    // nothing. The length is stated because these are raw bytes.
    garbage.body = QByteArray("\xff\xfe\xc3(\xa0\xa1 [\"x\"]", 12);
    server.setRoute("/cdn/garbage", garbage);
    RequestSetting setting;
    setting.url = url("/cdn/garbage");
    const ReplyHandle reply = run(setting, false);
    ASSERT_TRUE(reply);
    std::wstring text;
    EXPECT_NO_THROW(text = reply->handler->getResponse());
    // The readable part must not be lost altogether: an empty result would hide that a body had
    // arrived.
    EXPECT_FALSE(text.empty());
}

TEST_F(HttpLayerTest, SyncCommandFillsReplyWithoutCallback)
{
    LoopbackHttpServer::Route route;
    route.body = "sync";
    server.setRoute("/cdn/sync", route);
    NetworkSyncCommand command;
    RequestSetting setting;
    setting.url = url("/cdn/sync");
    bool called = false;
    command.get(setting, {}, [&](ReplyHandle) { called = true; });
    // The synchronous get returns only when the transfer is over, so the reply is ready here
    // without waiting. It is found in the command itself, and the callback passed in is not used.
    ASSERT_TRUE(command.reply);
    EXPECT_FALSE(called);
    EXPECT_EQ(command.reply->curlCode.load(), 0);
    EXPECT_STREQ(command.reply->handler->getData(), "sync");
}

} // namespace

TEST_F(HttpLayerTest, SilentServerEndsInTimeout)
{
    // Accepts and never answers: the low-speed limit (one second under the test time scale)
    // must end the request instead of holding its thread.
    LoopbackHttpServer::Route silent;
    silent.silent = true;
    server.setRoute("/cdn/silent", silent);
    RequestSetting setting;
    setting.url = url("/cdn/silent");
    QElapsedTimer timer;
    timer.start();
    ReplyHandle reply = run(setting, false);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->curlCode.load(), CURLE_OPERATION_TIMEDOUT);
    // The timer also covers destroying the command inside run, so the bound is wider than the ten
    // seconds run waits for the callback.
    EXPECT_LT(timer.elapsed(), 20000);
}
