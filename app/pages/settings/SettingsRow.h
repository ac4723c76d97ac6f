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
};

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
