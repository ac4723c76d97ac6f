// The settings pages that record a card's serial debug log, and the PCIe cards' settings
// pages: the settings core plus the recording panel, the Device Information section and the
// driver version.
#pragma once

#include "debuglog/DebugRecordingControl.h"
#include "pages/settings/SettingsPageCore.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

// What a recording or PCIe page adds to the core's row.
struct RecordingPageRow
{
    enum class Label {
        Core, // the core row's version form
        ApMainSub, // "%1 (%2 / %3)"
        ApMainSubOptThird, // "%1 (%2 / %3 / %4)", or "%1 (%2 / %3)" without a third version
        ApMainThirdReread, // "%1 (%2 / %3)" with AP, main, third (read twice when empty)
        DriverAp, // "%1 (%2)" with the driver and the AP version
        Driver, // the driver version alone
    };
    enum class Link {
        None,
        Rows, // current generation and lane count shown in the page (hidden when normal)
        Details, // "About Capture Card" with a Details button
    };

    // Null for the PCIe pages without a recording.
    const debuglog::RecordingRow *recording;
    Label label;
    Link link;
};

// The version of the driver bound to a PCI function, as the platform reports it. The reader is
// replaceable so that tests need no PCI card.
class PcieDriverVersion
{
public:
    using Reader = std::function<QString(const QString &slot)>;
    // The version for the hardware id text (path) of a PCI function; empty when it names no
    // PCI slot or no driver is bound.
    static QString forHardwareId(const QString &hardwareId);
    static void setReader(Reader reader); // empty: the platform's device facts
};

// Thread-bound (GUI thread).
class RecordingSettingsPage : public SettingsPageCore, private debuglog::DebugDevice
{
    Q_OBJECT

public:
    ~RecordingSettingsPage() override;

    debuglog::DebugRecordingControl *recordingControl() const { return m_control; }
    QString portName() const { return m_control ? m_control->portName() : QString(); }
    QString driverVersion() const { return m_driverVersion; }

    // The recording's texts and the PCIe texts a page holds besides the core's.
    static QStringList extraKeys(const RecordingPageRow &row);

protected:
    RecordingSettingsPage(const SettingsRow &row, const RecordingPageRow &page, QWidget *parent,
        const QString &deviceKey);

    void buildExtraForm() override;
    void initExtraUi() override;
    void initExtraData() override;
    void readFirmwareVersion() override;
    void retranslateExtra() override;
    QString feedbackLogId() const override;
    bool feedbackDebugLog() const override;

private:
    void buildRecordingPanel(QWidget *help);
    void buildLinkSection(QWidget *contents);
    void showLink();
    void showDetails();
    QString versionText(int (Controller::*read)(WYBSDK::WybString &));

    // DebugDevice over the page's controller.
    void refetch() override;
    bool getDebugState(bool &on) override;
    void setDebugState(bool on) override;
    void setDebugLevel(int level) override;
    void setDebugConnect(bool on) override;
    int refetchFunctions() override;
    int getFunctionDebugState(int index, bool &on) override;
    int setFunctionDebugState(int index, bool on) override;
    QString cardSerial() override;

    // A text the page adds, held by its widget: designer names repeat across the forms of the
    // page (the update panel has a label_29 of its own), so a search by name may find another.
    struct KeyedText
    {
        QWidget *widget;
        const char *key;
        bool toolTip = false;
    };
    void keepText(QWidget *widget, const char *key, bool toolTip = false);

    const RecordingPageRow &m_page;
    std::vector<KeyedText> m_texts;
    debuglog::DebugRecordingControl *m_control = nullptr;
    QList<Controller *> m_controllers; // the multi-port card's video functions
    QString m_driverVersion;
};
