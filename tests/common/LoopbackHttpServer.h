// In-process HTTP server on 127.0.0.1 for tests: canned answers per path, records requests.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

// Runs on a thread of its own, so code under test may block the test thread while it
// waits for an answer. Thread-safe: routes and the request log are guarded by a lock.
class LoopbackHttpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path; // without the query
        QByteArray query;
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };

    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QByteArray location; // sent as Location (for redirects)
        int chunkBytes = 0; // > 0: the body goes out in chunks of this size...
        int chunkDelayMs = 0; // ...one every this many milliseconds (slow downloads)
        bool truncate = false; // announce the full length, send half, then close
        bool silent = false; // take the request, keep the connection open, never answer
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // Exact path match; unknown paths answer 404 with an empty body.
    void setRoute(const QByteArray &path, const Route &route);
    // The software-information endpoint's answer (path "/software/software_api.php").
    void setSoftwareInfoReply(const QByteArray &json, int status = 200);

    QList<Request> requests() const;
    void clearRequests();
    // Waits (pumping no events) until at least count requests arrived or timeoutMs passed.
    bool waitForRequests(int count, int timeoutMs) const;

    class Worker;

private:
    std::unique_ptr<Worker> m_worker;
};
