// Opens the maker's web pages in the browser and tells whether the network is reachable.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QUrl;

// Thread-bound (GUI thread). Callers make one for each use. A probe returns at once and answers
// later, from the event loop, within its time-out, a failure being an answer like any other. It
// runs no event loop of its own, so it can be started while a page is built. Its answer never
// comes once this object has gone: whoever owns it takes its probes along. An answer may hand
// this object to deleteLater, not delete it.
class NetworkManager : public QObject
{
    Q_OBJECT

public:
    explicit NetworkManager(QObject *parent = nullptr);

    // What tells the user of a page the desktop did not open. The layer that owns the boxes
    // installs it at start-up (this one shows none); without it a refused page is only logged.
    using RefusedPageReport = void (*)(const QUrl &page);
    static void setRefusedPageReport(RefusedPageReport report);

    // The web site's home page.
    void openUrlCorvane();
    // The gaming support FAQ.
    void openUrlCorvaneFAQ();
    // The help page about a capture device held by another application.
    void openUrlCorvaneOccupied();
    // The application's privacy policy.
    void openUrlLearnMore();

    // What a probe answers: whether its target answered with HTTP status 200.
    using Answer = std::function<void(bool online)>;

    // The public search engine's home page answers 200.
    void isNetworkOnlineGoogle(Answer answer);
    // The maker's API server answers 200 on its version path.
    void isNetworkOnlineCorvane(Answer answer);
    // GET url; answers true when it answers with HTTP status 200 before a stall of timeout ms.
    void checkNetworkOnline(const QString &url, int timeout, Answer answer);

private:
    QNetworkAccessManager *m_access = nullptr;
};
