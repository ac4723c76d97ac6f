// The shared update check: network probe, query, marker, and the dialog chain.
#include "update/UpdateCheckFlow.h"

#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/NoticeGate.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/web/NetworkManager.h"
#include "ui/ModalBox.h"
#include "update/DlgDownloadMessageBox.h"
#include "update/DlgNewVersionMessageBox.h"
#include "update/SoftwareInfoApi.h"

#include <QDebug>
#include <QWidget>

// Carries one check from its start to its dialog and marker. startCheck sends an automatic check's
// query at once, but probes the network before a user's. The query reports back through
// handleAnswer or handleFailure with the Start value it was given, which decides whether dialogs
// appear. An answer then updates m_hasNewVersion and the marker and emits newVersionChanged; a
// failure leaves all three alone. A query must be set before startCheck, which otherwise returns
// false.
UpdateOffer UpdateOffer::fromInfo(bool haveLatest, const QStringList &info)
{
    UpdateOffer offer;
    if (!haveLatest || info.size() < 4)
        return offer;
    offer.newer = true;
    offer.version = info.at(0);
    offer.url = QUrl(info.at(1), QUrl::TolerantMode);
    offer.urlForCn = QUrl(info.at(2), QUrl::TolerantMode);
    offer.description = info.at(3);
    return offer;
}

UpdateCheckFlow::UpdateCheckFlow(Kind kind, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_kind(kind)
    , m_dialogParent(dialogParent)
{
}

UpdateCheckFlow::~UpdateCheckFlow() = default;

void UpdateCheckFlow::setQuery(Query query)
{
    m_query = std::move(query);
}

void UpdateCheckFlow::setSoftwareInfoQuery(std::function<void(SoftwareInfoApi &api)> send)
{
    m_query = [this, send = std::move(send)](Start start) {
        // One client per query: its answer can only be this query's answer.
        auto *api = new SoftwareInfoApi(this);
        // Start is captured by value, so overlapping automatic and user checks each report their
        // own kind. The client is still emitting when this runs, hence deleteLater instead of
        // delete.
        auto answer = [this, api, start](bool haveLatest, const QStringList &info) {
            api->deleteLater();
            handleAnswer(start, UpdateOffer::fromInfo(haveLatest, info));
        };
        // requestLatestApp names both a request method and a signal; qOverload picks the signal by
        // its parameters.
        if (m_kind == Kind::Application)
            connect(api, qOverload<bool, QStringList>(&SoftwareInfoApi::requestLatestApp), this,
                answer);
        else
            connect(api, &SoftwareInfoApi::requestLatestFW, this, answer);
        connect(api, &SoftwareInfoApi::queryFailed, this, [this, api, start]() {
            api->deleteLater();
            handleFailure(start);
        });
        // Sent only after both outcomes are connected, so neither can be missed.
        send(*api);
    };
}

void UpdateCheckFlow::setMarker(QWidget *marker)
{
    m_marker = marker;
}

void UpdateCheckFlow::checkNetworkStatus(QObject *owner, std::function<void(bool online)> answer)
{
    auto *manager = new NetworkManager(owner);
    // The lambda is mutable so that the callback can be moved on into the second probe; one path
    // alone ends up calling it.
    manager->isNetworkOnlineGoogle([manager, answer = std::move(answer)](bool online) mutable {
        if (online) {
            manager->deleteLater();
            answer(true);
            return;
        }
        qDebug() << "isOnline Ping Google Fail";
        manager->isNetworkOnlineCorvane([manager, answer = std::move(answer)](bool online) {
            manager->deleteLater();
            if (!online)
                qDebug() << "isOnline Ping Corvane Fail";
            answer(online);
        });
    });
}

bool UpdateCheckFlow::startCheck(Start start)
{
    if (!m_query)
        return false;
    // No probe here: a failed automatic check is silent anyway.
    if (start == Start::Automatic) {
        m_query(start);
        return true;
    }
    // A second press while the probes run is the same check.
    if (m_probing)
        return false;
    m_probing = true;
    checkNetworkStatus(this, [this](bool online) {
        // Cleared before the query goes out, so the flag blocks repeated presses during the probes
        // only, not while the query is under way.
        m_probing = false;
        if (online)
            m_query(Start::User);
        else
            showNetworkBox(true);
    });
    return true;
}

void UpdateCheckFlow::handleAnswer(Start start, const UpdateOffer &offer)
{
    qDebug() << (m_kind == Kind::Application ? "App latest" : "FW latest") << offer.newer
             << "version" << offer.version << "url" << offer.url.toString();
    if (offer.newer) {
        if (start == Start::User) {
            // offerUpdate runs nested event loops in which the page, and this flow as its child,
            // can be destroyed. The guard then turns null and no member may be touched.
            QPointer<UpdateCheckFlow> self(this);
            offerUpdate(offer);
            if (!self)
                return;
        }
        m_hasNewVersion = true;
        if (m_marker)
            m_marker->show();
    } else {
        if (start == Start::User)
            showNetworkBox(false);
        m_hasNewVersion = false;
        if (m_marker)
            m_marker->hide();
    }
    // Emitted even when the value is unchanged, and for a user's check only after its dialogs have
    // closed.
    emit newVersionChanged(m_hasNewVersion);
}

void UpdateCheckFlow::handleFailure(Start start)
{
    if (start == Start::User)
        showNetworkBox(true);
}

void UpdateCheckFlow::offerUpdate(const UpdateOffer &offer)
{
    const bool app = m_kind == Kind::Application;
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(
        app ? QStringLiteral("CheckAppUpdateCount") : QStringLiteral("CheckFwUpdateCount"), {});

    {
        // The inner scope destroys the question box before the download box is built.
        // m_dialogParent is tested again because the page can vanish while the question is open.
        ModalBox<DlgNewVersionMessageBox> question(m_dialogParent);
        question->showNewVersionMessage(offer.version, offer.description);
        if (!question.exec(this).accepted() || !m_dialogParent)
            return;
    }

    ModalBox<DlgDownloadMessageBox> download(m_dialogParent, offer.url, offer.urlForCn);
    download->isDownloadApp(app);
    download->showCloseAppTip(false);
    // Install only shows the package in the file manager; the application keeps running.
    (void)download.exec(this);
}

void UpdateCheckFlow::showNetworkBox(bool noNetwork)
{
    if (!m_dialogParent)
        return;
    auto *box = new DlgNetworkMessageBox(m_dialogParent);
    // The box is shown without waiting for it, so it has to delete itself on closing.
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (noNetwork)
        box->showNoNetworkMessage();
    else
        box->showLastestVersionMessage();
    NoticeGate::instance().show(box);
}
