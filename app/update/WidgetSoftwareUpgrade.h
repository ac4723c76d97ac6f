// The update panel of the settings pages: the installed versions of this application and
// of the maker's OBS Studio plug-in (the streaming application is checked but not shown),
// with a "Check for Updates" button each.
//
// How a settings page embeds it:
//
//     m_softwareUpgrade = new WidgetSoftwareUpgrade(widgetSoftware);
//     connect(m_softwareUpgrade, &WidgetSoftwareUpgrade::notifySettingUpgradeTip, this,
//             &Page::notifyUpgradeTipFromWidget);   // the hint on the page bar's button
//     m_softwareUpgrade->requestAppVersion();       // once: versions and the silent check
//     ... in the page's updateTranslate(): m_softwareUpgrade->updateTranslate();
//
// notifySettingUpgradeTip(true) when a product has a newer version, (false) once none has;
// hasNewVersion() answers the same at any time.
#pragma once

#include "pluginlib/ObsProduct.h"

#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class UpdateCheckFlow;

namespace Corvane {
class AssetManager;
class ModuleInfoApi;
} // namespace Corvane

// Thread-bound (GUI thread).
class WidgetSoftwareUpgrade : public QWidget
{
    Q_OBJECT

public:
    // This application's version, as the service knows it.
    static QString applicationVersion();
    // True when a is a newer dotted version than b; missing or non-numeric parts count 0.
    static bool compareVersions(const QString &a, const QString &b);

    explicit WidgetSoftwareUpgrade(QWidget *parent = nullptr);
    ~WidgetSoftwareUpgrade() override;

    // Shows the installed versions and starts the silent check of the three products.
    void requestAppVersion();
    bool hasNewVersion() const;
    // The check of one product (Corvane::ObsTavrin, ObsOstrelle or ObsCorvaneCenter).
    UpdateCheckFlow *checkFlow(Corvane::ObsProduct product) const;

public slots:
    void updateTranslate();

signals:
    // Kept for the pages' wiring: installers never need the application to close here (the
    // download dialog only shows the package in the file manager), so it is not emitted.
    void notifyUpgradeApp();
    void notifySettingUpgradeTip(bool show);

private:
    struct Section
    {
        QLabel *version = nullptr;
        QPushButton *button = nullptr;
        QLabel *marker = nullptr;
        UpdateCheckFlow *flow = nullptr;
    };

    void buildForm();
    void initUi();
    void queryAssetManager();
    void querySoftwareUpdate(Corvane::ObsProduct product, bool userInitiated);
    void onInfoFound(Corvane::ObsProduct product, const QJsonArray &infos, bool userInitiated);
    void onNewVersionChanged();
    QString installedVersion(Corvane::ObsProduct product) const;

    std::unique_ptr<Corvane::ModuleInfoApi> m_moduleInfo;
    std::unique_ptr<Corvane::AssetManager> m_assetManager;
    QString m_currentJorvVersion;
    QString m_currentZoskPlugVersion;
    QString m_currentZoskVersion;

    QMap<Corvane::ObsProduct, Section> m_sections;
    QLabel *m_appName = nullptr;
    QLabel *m_zoskName = nullptr;
    QLabel *m_plugName = nullptr;
    QLabel *m_plugNote = nullptr;
};
