// What varies between the models' settings pages: one row per model, plain data.
#pragma once

#include "catalog/CommonDefine.h"
#include "update/SoftwareInfoApi.h"

// Where the sections of a page's form sit (pixels in the scroll content) and how the complete
// page rearranges them.
struct SettingsGeometry
{
    int contentHeight; // content widget height and minimum height as the form builds it
    int minimumHeight; // minimum height once the page is complete; 0 keeps contentHeight
    int shiftUp; // how far the sections under the software section move up once complete
    int softwareHeight; // 370 with the update panel, 148 with the own application row
    int hardwareY;
    int hardwareHeight; // 115 with a firmware check button, 81 without
    int troubleY = 0; // the troubleshooting (HDMI compatibility) section; troubleHeight 0: none
    int troubleHeight = 0;
    int helpY;
    int helpHeight;
    int feedbackY; // btnFeedback inside widgetHelp
    int uecY;
    int copyrightY;
    int faqY = 79; // btnFAQ inside widgetHelp; 70 lets it overlap the hint's last 9 px
    int faqHintX = 24; // left edge of the FAQ hint (label_28); it runs to the section's edge
};

// Geometries several pages share, named after what their form holds.
namespace SettingsGeometries {

// The pages whose hardware section shows the versions without a firmware check.
inline constexpr SettingsGeometry kVersionOnly = { .contentHeight = 816,
    .minimumHeight = 700,
    .shiftUp = 110,
    .softwareHeight = 370,
    .hardwareY = 380,
    .hardwareHeight = 81,
    .helpY = 479,
    .helpHeight = 170,
    .feedbackY = 136,
    .uecY = 676,
    .copyrightY = 766 };

// The pages with a firmware check and no troubleshooting section.
inline constexpr SettingsGeometry kFirmwareCheck = { .contentHeight = 860,
    .minimumHeight = 740,
    .shiftUp = 110,
    .softwareHeight = 370,
    .hardwareY = 380,
    .hardwareHeight = 115,
    .helpY = 525,
    .helpHeight = 170,
    .feedbackY = 136,
    .uecY = 720,
    .copyrightY = 810 };

// The pages with a firmware check and the troubleshooting section.
inline constexpr SettingsGeometry kTroubleshooting = { .contentHeight = 970,
    .minimumHeight = 850,
    .shiftUp = 110,
    .softwareHeight = 370,
    .hardwareY = 380,
    .hardwareHeight = 115,
    .troubleY = 525,
    .troubleHeight = 73,
    .helpY = 630,
    .helpHeight = 170,
    .feedbackY = 136,
    .uecY = 830,
    .copyrightY = 930 };

// The pages that record the device's debug log in their help section.
inline constexpr SettingsGeometry kDebugLog = { .contentHeight = 1183,
    .minimumHeight = 1083,
    .shiftUp = 110,
    .softwareHeight = 370,
    .hardwareY = 380,
    .hardwareHeight = 115,
    .troubleY = 525,
    .troubleHeight = 73,
    .helpY = 630,
    .helpHeight = 396,
    .feedbackY = 343,
    .uecY = 1040,
    .copyrightY = 1140 };

// The pages with the own application row instead of the update panel.
inline constexpr SettingsGeometry kOwnApplication = { .contentHeight = 630,
    .minimumHeight = 0,
    .shiftUp = 0,
    .softwareHeight = 148,
    .hardwareY = 173,
    .hardwareHeight = 115,
    .helpY = 313,
    .helpHeight = 164,
    .feedbackY = 130,
    .uecY = 502,
    .copyrightY = 593 };

// The same geometry with the FAQ button at another top.
constexpr SettingsGeometry faqAt(SettingsGeometry geometry, int faqY)
{
    geometry.faqY = faqY;
    return geometry;
}

} // namespace SettingsGeometries

struct SettingsRow
{
    // The form variant, for what a reader of the row (and the tests) expects to see.
    enum class Form {
        V1, // update panel, firmware check
        V2, // update panel, no firmware check
        V3, // V1 with the troubleshooting section
        V4, // the page's own application check instead of the panel
        Log, // the debug-log pages: V3 with a larger help section (extended by the subclass)
    };
    // What the constructor does with the controller the SDK bridge hands out.
    enum class Lookup {
        Tested, // kept; without one the page stays the bare form
        Kept, // kept, the page completes anyway
        Dropped, // asked for (it opens or re-validates the device), then forgotten
    };
    // Where the firmware version comes from and how it is written.
    enum class Version {
        Ap, // controller AP version, shown as read
        ApMain, // "%1 (%2)" with AP and main
        ApSub, // "%1 (%2)" with AP and sub
        ApMainSubThird, // "%1 (%2 / %3 / %4)"
        ApBlankFree, // AP with every blank removed, kept and shown
        UsbVideoDottedLabel, // USB release kept as read, shown dotted (1.05 -> 1.0.5)
        UsbVideoDotted, // USB release dotted, kept and shown
        UsbVideoZeroDotted, // "0." + dotted (1.05 -> 0.1.0.5)
        UsbAudioZeroDotted,
        UsbAudioTwoPart, // "a.b" with b as a number (1.05 -> 1.5)
        Custom, // the subclass reads it (readFirmwareVersion override)
    };
    // Re-reading a version the device has not reported yet.
    enum class ReRead {
        None,
        OnceOnZeros, // one more read 3000 ms later when the AP text contains "0.0.0"
        UntilUsable, // every 3000 ms while the firmware gate says unusable (bounded)
    };
    // Which firmware texts are unusable for a query (and for UntilUsable).
    enum class FwGate {
        None, // every text is queried, normalised
        ContainsZeros, // empty or containing "0.0.0"; queried normalised
        EqualsZeros, // empty or equal to "0.0.0"; queried unchanged
    };
    // The running-program check before the EDID dialog opens.
    enum class ProcessCheck {
        None,
        TelvaroExpress, // "Telvaro Express"
        Telvaro4OrOstrelle, // "Telvaro 4", else "Ostrelle"
    };
    // The firmware gate of the HDMI compatibility button, tested after the running-program
    // check on the firmware text before its first "(": a card whose firmware is not newer than
    // edidBound is asked to update it (the dialog does not open).
    enum class EdidGate {
        None,
        Always, // every firmware text is tested
        WithBracket, // only a firmware text holding "(" is tested; any other opens the dialog
    };
    // How the page fetches its controller from the SDK bridge.
    enum class Fetch {
        Video, // getDeviceController with productId, the device key and nameFilter
        MultiPort, // the multi-port card's first function: getYadornDeviceController; after a
                   // relink of the card the open controllers are closed before the fetch
    };

    const char *model; // the model word: debug line "<model> latest fw", object names
    CORV_DEVICE_TYPE type;
    const char *productId; // first argument of the controller look-up
    Form form;
    Lookup lookup;
    Version version;
    ReRead reRead;
    FwGate fwGate;
    // The firmware query; null for pages without a firmware check.
    void (SoftwareInfoApi::*fwRequest)(QString) = nullptr;
    const char *fwButton = nullptr; // object name of the firmware check button; null: none
    bool ownAppCheck = false; // the application-version row and check instead of the update panel
    bool naAfterTranslate = false; // own-check pages: a retranslation shows "N/A" for no version
    SettingsGeometry geometry;
    // The HDMI compatibility button (troubleshooting section) opens the model's EDID dialog.
    ProcessCheck processCheck = ProcessCheck::None;
    EdidGate edidGate = EdidGate::None;
    const char *edidBound = nullptr; // "1.0.6.7"; null without a gate
    bool edidRelay = false; // the dialog's notifyDebugState is relayed, and an accepted dialog
                            // re-fetches the controller and reports notifyCdcState(type, 3)
    const char *feedbackModel; // model text of the feedback form
    // The form gets lblFwVersion's text instead of the version member.
    bool feedbackFromLabel = false;
    // The controller look-up: a listed device matches when its path holds productId, its
    // identifier is the device key and, with a filter, its display name holds nameFilter (the
    // two inputs of the dual-input card share one PCI id and differ only by name).
    const char *nameFilter = nullptr; // null: any display name
    Fetch fetch = Fetch::Video;
};
