// The fixture's worker lives on its own thread with the QTcpServer and every socket.
#include "LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

// Answers HTTP requests from a table of routes on a separate thread and logs each request once it
// has arrived whole. A new connection goes to accept(), which gathers bytes until the request is
// complete, logs it and looks up its route; respond() then writes the answer, handing slow bodies
// to sendChunk(). The outer class fills the routes and reads the log from the caller's thread, so
// both are touched only under m_lock. Sockets and timers stay on the worker's thread and need no
// lock.
class LoopbackHttpServer::Worker : public QObject
{
public:
    // The server is created inside the queued call so that it belongs to the worker's thread. The
    // semaphore holds the constructor until the port is set, which is why port() can read it
    // without the lock.
    Worker()
    {
        m_thread.setObjectName(QStringLiteral("LoopbackHttpServer"));
        moveToThread(&m_thread);
        m_thread.start();
        QSemaphore ready;
        QMetaObject::invokeMethod(this, [this, &ready] {
            m_server = new QTcpServer(this);
            m_server->listen(QHostAddress::LocalHost, 0);
            m_port = m_server->serverPort();
            connect(m_server, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket *socket = m_server->nextPendingConnection())
                    accept(socket);
            });
            ready.release();
        });
        ready.acquire();
    }

    // The server must be deleted on its own thread, and its sockets, being its children, go with
    // it. The blocking call would deadlock if made from the worker's thread.
    ~Worker() override
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                delete m_server;
                m_server = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    void accept(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            // A request may arrive in pieces; the buffer keeps them until a later readyRead
            // completes it.
            if (headerEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            const QByteArray target = first.value(1);
            const int question = target.indexOf('?');
            request.path = question < 0 ? target : target.left(question);
            request.query = question < 0 ? QByteArray() : target.mid(question + 1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                        lines.at(i).mid(colon + 1).trimmed());
            }
            // A missing or unreadable length counts as 0, so the request ends with its headers.
            // With headerEnd 100 and length 20, 124 bytes are needed.
            const int length = request.headers.value("content-length").toInt();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            request.body = buffer->mid(headerEnd + 4, length);
            buffer->clear();
            // Each connection serves one request; later bytes are not read.
            disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
            Route route;
            bool known = false;
            {
                QMutexLocker guard(&m_lock);
                // Logged before any answer, so a client holding its reply, or waiting on a silent
                // route, already finds its request in the log.
                m_requests.append(request);
                known = m_routes.contains(request.path);
                route = m_routes.value(request.path);
            }
            // An absent key yields a default Route with status 200, hence the separate flag.
            if (!known) {
                route.status = 404;
                route.body.clear();
            }
            if (route.silent)
                return;
            respond(socket, route);
        });
    }

    void respond(QTcpSocket *socket, const Route &route)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\n";
        head += "Content-Type: " + route.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (route.truncate) {
            socket->write(route.body.left(route.body.size() / 2));
            socket->flush();
            // abort() discards unsent data, so the delay gives the first half time to leave.
            QTimer::singleShot(50, socket, [socket] { socket->abort(); });
            return;
        }
        if (route.chunkBytes <= 0) {
            socket->write(route.body);
            socket->disconnectFromHost();
            return;
        }
        sendChunk(QPointer<QTcpSocket>(socket), route, 0);
    }

    // The socket may be deleted between chunks if the client leaves, hence the QPointer. A 10-byte
    // body in chunks of 4 goes out as 4, 4 and 2, closing when next reaches 12.
    void sendChunk(QPointer<QTcpSocket> socket, Route route, int offset)
    {
        if (!socket)
            return;
        socket->write(route.body.mid(offset, route.chunkBytes));
        const int next = offset + route.chunkBytes;
        if (next >= route.body.size()) {
            socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(route.chunkDelayMs, this,
            [this, socket, route, next] { sendChunk(socket, route, next); });
    }

    QThread m_thread;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_lock;
    QMap<QByteArray, Route> m_routes;
    QList<Request> m_requests;
};

LoopbackHttpServer::LoopbackHttpServer()
    : m_worker(std::make_unique<Worker>())
{
}

// Defined here because unique_ptr needs the complete Worker to delete it.
LoopbackHttpServer::~LoopbackHttpServer() = default;

quint16 LoopbackHttpServer::port() const
{
    return m_worker->m_port;
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LoopbackHttpServer::setRoute(const QByteArray &path, const Route &route)
{
    QMutexLocker guard(&m_worker->m_lock);
    m_worker->m_routes.insert(path, route);
}

void LoopbackHttpServer::setSoftwareInfoReply(const QByteArray &json, int status)
{
    Route route;
    route.status = status;
    route.body = json;
    setRoute("/software/software_api.php", route);
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    QMutexLocker guard(&m_worker->m_lock);
    return m_worker->m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    QMutexLocker guard(&m_worker->m_lock);
    m_worker->m_requests.clear();
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (requests().size() >= count)
            return true;
        QThread::msleep(5);
    }
    // Catches a request that came during the last sleep, and makes a zero timeout a single check.
    return requests().size() >= count;
}
