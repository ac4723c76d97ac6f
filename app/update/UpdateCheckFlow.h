// The check flow behind every "Check for Updates" control: a silent check when a page is
// built, checks the user starts with a button, the update marker, and the dialog chain
// (new version -> download, or "latest version", or "network error").
//
// How a settings page drives a firmware check with it:
//
//     m_fwCheck = new UpdateCheckFlow(UpdateCheckFlow::Kind::Firmware, this);
//     m_fwCheck->setMarker(imgUpdateFWTip);
//     m_fwCheck->setSoftwareInfoQuery([this](SoftwareInfoApi &api) {
//         api.requestLatestNevornFW(currentFirmwareVersion());
//     });
//     connect(m_fwCheck, &UpdateCheckFlow::newVersionChanged, this, &Page::onCheckAnswered);
//     connect(btnNevornFWUpdate, &QPushButton::clicked, m_fwCheck,
//             [this] { m_fwCheck->startCheck(UpdateCheckFlow::Start::User); });
//     m_fwCheck->startCheck(UpdateCheckFlow::Start::Automatic); // while building the page
//
// The page's bar hint is owed once any answer found a newer version: a later answer without
// one leaves it on, and only the update panel's own hint turns it off again.
// An application check works the same with Kind::Application and `api.requestLatestApp(...)`.
// A page with a query of its own uses setQuery and reports with handleAnswer/handleFailure.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class SoftwareInfoApi;
class QWidget;

// What one answer of the service offers.
struct UpdateOffer
{
    bool newer = false;
    QString version;
    QUrl url; // download address for every region
    QUrl urlForCn; // download address used where the system's country code is "cn"
    QString description; // release notes as HTML

    // From the SoftwareInfoApi answer pair: info = version, global URL, FTP URL, notes.
    // A positive answer with fewer than four texts counts as no newer version.
    static UpdateOffer fromInfo(bool haveLatest, const QStringList &info);
};

// Thread-bound (GUI thread). Every query remembers whether the user started it, so the
// answer to a user's check always gets its dialog, even when the automatic check before it
// never got an answer. Dialogs run nested event loops; answers arriving meanwhile are
// handled on top of them.
class UpdateCheckFlow : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Application, Firmware };
    enum class Start { Automatic, User };
    // Sends one query for a check; the owner later calls handleAnswer or handleFailure with
    // the same start, or neither when the query is dropped.
    using Query = std::function<void(Start start)>;

    // dialogParent: the page or panel the dialogs belong to; it also owns the flow.
    UpdateCheckFlow(Kind kind, QWidget *dialogParent);
    ~UpdateCheckFlow() override;

    void setQuery(Query query);
    // A query through a SoftwareInfoApi of its own per check, answered by requestLatestApp
    // (Kind::Application) or requestLatestFW (Kind::Firmware); a failed transfer is a failure.
    void setSoftwareInfoQuery(std::function<void(SoftwareInfoApi &api)> send);
    // Shown while a newer version is known, hidden otherwise; may be null.
    void setMarker(QWidget *marker);

    // A user's check first probes the network, then sends its query, or shows the no-network
    // box when offline. Returns false when no check began (no query set, or a user's probe in
    // progress).
    bool startCheck(Start start);

    void handleAnswer(Start start, const UpdateOffer &offer);
    // A user's check that got no answer shows the network-error box; an automatic one is
    // silent and changes nothing.
    void handleFailure(Start start);

    bool hasNewVersion() const { return m_hasNewVersion; }
    Kind kind() const { return m_kind; }

    // The two reachability probes of the application, the maker's only when the public one
    // failed. Returns at once; `answer` comes later from the event loop, and never once `owner`
    // has gone or been retired with its page: the probes are its children.
    static void checkNetworkStatus(QObject *owner, std::function<void(bool online)> answer);

signals:
    // After every answer: whether this check now knows a newer version.
    void newVersionChanged(bool found);

private:
    void offerUpdate(const UpdateOffer &offer);
    void showNetworkBox(bool noNetwork);

    const Kind m_kind;
    QPointer<QWidget> m_dialogParent;
    QPointer<QWidget> m_marker;
    Query m_query;
    bool m_hasNewVersion = false;
    bool m_probing = false;
};
