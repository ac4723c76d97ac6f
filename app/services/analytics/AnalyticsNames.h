// The analytics service's event and parameter names, shared by every page that reports usage.
#pragma once

#include <QString>

// Each constant's text is its own name, as the analytics property's reports know it. They live in
// a namespace because short names such as Result, Value and Platform would clash at global scope.
// Dynamically initialised: not for use in other static initialisers.
namespace Analytics {

// Event names.
inline const QString User = QStringLiteral("User");
// Absent from the sender's once-a-day list, so each offer it accepts is queued as an event of its
// own.
inline const QString UsageTime = QStringLiteral("UsageTime");
// On the once-a-day list, as are the next two: the day's first offer is queued and later ones are
// dropped even when their parameters differ, so a second card model offered that day goes
// unreported.
inline const QString CaptureCardModel = QStringLiteral("CaptureCardModel");
inline const QString SystemInfoPC = QStringLiteral("SystemInfoPC");
inline const QString AppVersion = QStringLiteral("AppVersion");
// The three firmware counts have no daily limit: three accepted offers queue three events, posted
// one per timer tick.
inline const QString CheckFwUpdateCount = QStringLiteral("CheckFwUpdateCount");
inline const QString CheckFwDownloadCount = QStringLiteral("CheckFwDownloadCount");
inline const QString CheckFwInstallCount = QStringLiteral("CheckFwInstallCount");
// Each input count is held back by its own name, so a HdmiInCount already queued today does not
// stop LineInCount.
inline const QString HdmiInCount = QStringLiteral("HdmiInCount");
inline const QString LineInCount = QStringLiteral("LineInCount");
inline const QString MicInCount = QStringLiteral("MicInCount");
// The four volumes pass once a day with the first value offered: after 40, a later 70 is dropped.
inline const QString HdmiInVolume = QStringLiteral("HdmiInVolume");
inline const QString LineInVolume = QStringLiteral("LineInVolume");
inline const QString HeadphoneVolume = QStringLiteral("HeadphoneVolume");
inline const QString MicVolume = QStringLiteral("MicVolume");
inline const QString VideoInfo = QStringLiteral("VideoInfo");
inline const QString AudioInfo = QStringLiteral("AudioInfo");
inline const QString OccupyApp = QStringLiteral("OccupyApp");
inline const QString RgbModel = QStringLiteral("RgbModel");
inline const QString RgbEffect = QStringLiteral("RgbEffect");
// Speed and brightness pass once a day, unlike the other Rgb events, which are queued at every
// accepted offer.
inline const QString RgbSpeed = QStringLiteral("RgbSpeed");
inline const QString RgbBrightness = QStringLiteral("RgbBrightness");
inline const QString RgbColorIndex = QStringLiteral("RgbColorIndex");
inline const QString RgbCustomColor = QStringLiteral("RgbCustomColor");
inline const QString MonitorSizeIndex = QStringLiteral("MonitorSizeIndex");
inline const QString MonitorUnit = QStringLiteral("MonitorUnit");
inline const QString HdmiVersion = QStringLiteral("HdmiVersion");
inline const QString MobileTabletMode = QStringLiteral("MobileTabletMode");
inline const QString EdidSwitchCount = QStringLiteral("EdidSwitchCount");
inline const QString EdidImportCount = QStringLiteral("EdidImportCount");
inline const QString EdidExportCount = QStringLiteral("EdidExportCount");
inline const QString EdidResolution = QStringLiteral("EdidResolution");
inline const QString HdcpDetection = QStringLiteral("HdcpDetection");
inline const QString HdcpVideoAudioSource = QStringLiteral("HdcpVideoAudioSource");
inline const QString HdcpXSource = QStringLiteral("HdcpXSource");
inline const QString VRRDetection = QStringLiteral("VRRDetection");
inline const QString PerformanceResetCount = QStringLiteral("PerformanceResetCount");
inline const QString SupportEncoderIndex = QStringLiteral("SupportEncoderIndex");
// Limited to once a day, while its neighbours from MonitorSizeIndex to SupportEncoderIndex are
// not.
inline const QString RelinkScalerMode = QStringLiteral("RelinkScalerMode");
// The daily filter compares and stores this text, not the constant: after a change of the text, an
// event already noted today would pass once more.
inline const QString AppLanguage = QStringLiteral("AppLanguage");
inline const QString CheckAppUpdateCount = QStringLiteral("CheckAppUpdateCount");
inline const QString CheckAppDownloadCount = QStringLiteral("CheckAppDownloadCount");
inline const QString CheckAppInstallCount = QStringLiteral("CheckAppInstallCount");
inline const QString EnableDebugModeCount = QStringLiteral("EnableDebugModeCount");
inline const QString ClickFeedbackCount = QStringLiteral("ClickFeedbackCount");
inline const QString ClickFAQCount = QStringLiteral("ClickFAQCount");

// Parameter keys.
inline const QString CPU = QStringLiteral("CPU");
inline const QString Country = QStringLiteral("Country");
inline const QString SystemLanguage = QStringLiteral("SystemLanguage");
inline const QString Platform = QStringLiteral("Platform");
inline const QString Result = QStringLiteral("Result");
// Parameter values travel as strings, so a count of 3 is posted as the JSON string "3". A map
// holds one value per key, so an event cannot carry two counts.
inline const QString Count = QStringLiteral("Count");
inline const QString Value = QStringLiteral("Value");

} // namespace Analytics
