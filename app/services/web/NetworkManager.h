// Opens the maker's web pages in the browser and tells whether the network is reachable.
#pragma once

#include <QObject>
#include <QString>

class QUrl;

// Thread-bound (GUI thread). Callers make a temporary one for each use. The probes block their
// caller in a local event loop, so timers and clicks go on being handled while they wait; each
// ends within its time-out, a failure being an answer like any other.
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

    // The public search engine's home page answers 200.
    bool isNetworkOnlineGoogle();
    // The maker's API server answers 200 on its version path.
    bool isNetworkOnlineCorvane();
    // GET url; true when it answers with HTTP status 200 before a stall of timeout ms.
    bool checkNetworkOnline(const QString &url, int timeout);
};
