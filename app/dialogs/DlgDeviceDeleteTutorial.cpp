// The delete tutorial.
#include "dialogs/DlgDeviceDeleteTutorial.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {
constexpr int kPollMs = 1500;
}

DlgDeviceDeleteTutorial::DlgDeviceDeleteTutorial(QWidget *parent, QString pid)
    : DeviceTutorialCore(parent, std::move(pid))
{
    addCommandPage();
    buildFooter({ { nullptr, nullptr, 40, true }, { "btnOk", "LAB_CLOSE", 0, false },
        { nullptr, nullptr, 30, false } });
    finishTutorial();
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, &DlgDeviceDeleteTutorial::onNotifyCleanup);
    resultLine()->clear();
    connect(
        uninstallButton(), &QPushButton::clicked, this, &DlgDeviceDeleteTutorial::startUninstall);
}

void DlgDeviceDeleteTutorial::resetCurrentStack()
{
    uninstallButton()->setEnabled(true);
    resultLine()->clear();
}

bool DlgDeviceDeleteTutorial::isPolling() const
{
    return m_poll->isActive();
}

void DlgDeviceDeleteTutorial::startUninstall()
{
    resultLine()->setText(text("LAB_PLEASE_WAIT"));
    m_markerPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/deviceCleanupDone.txt");
    if (QFile::exists(m_markerPath) && !QFile::remove(m_markerPath)) {
        qWarning("Failed to remove the old clean-up marker.");
    }
    m_poll->start(kPollMs);
}

void DlgDeviceDeleteTutorial::onNotifyCleanup()
{
    if (!QFile::exists(m_markerPath)) {
        return;
    }
    // The clean-up has reported back: nothing more to wait for.
    m_poll->stop();
}

void DlgDeviceDeleteTutorial::hideEvent(QHideEvent *event)
{
    // Nobody waits for the clean-up once the window is gone; polling a closed window's marker
    // for the rest of the session would only cost wake-ups.
    m_poll->stop();
    DeviceTutorialCore::hideEvent(event);
}
