// What the application shell knows of each device model, one row per model with named fields:
// its strip entry, its page bar, the pages it gets and their classes, what the window and the
// device list connect on them, its analytics name and the ids that recognise it.
#pragma once

#include "catalog/CommonDefine.h"

#include <array>
#include <span>

// A model's button at the top of its page bar. Captions with leading blanks or a line break are
// placed that way in the pictures' free space; pictures are under ":/images/".
struct TaskbarRow
{
    enum class Middle { None, Lighting, PerformanceTest };

    const char *caption; // the device button's caption, shown untranslated as it stands
    const char *normal;
    const char *hover;
    const char *checked;
    int topPadding;
    int fontSize;
    Middle middle = Middle::None;
};

// A model's entry in the device list's strip. Cell models (`cellPid` set) are drawn by an entry
// widget, which uses `normal` as its selected and `selected` as its unselected picture.
struct StripEntry
{
    const char *code; // the model text of the entry ("NevornG2", "NevornG2_1" for a second one)
    const char *normal;
    const char *selected;
    const char *disabled = nullptr;
    const char *productName = nullptr;
    const char *cellPid = nullptr; // the tutorials' identifier of a renamable cell model
    const char *cellHardwareId = nullptr; // the same product id as the bridge's request text
};

// The pages a model gets beside its page bar and the device list.
enum class PageSet {
    BarOnly, // the PCIe cards: no device list, no pages
    Settings, // 1 settings
    LightingSettings, // 1 lighting, 2 settings
    PerformanceSettings // 1 performance test (no button on its bar), 2 settings
};

// Signals of the settings page that the window listens to: set A (update badge, quit for an
// installer, language) or set B (set A plus debug mode and serial-channel state).
enum class SettingsSignals { None, A, B };

// Which of the device list's calls reach a model's information page, and which of its signals
// the list listens to.
struct InfoPageLinks
{
    bool stop = false; // stopMonitorDeviceState()
    bool translate = false; // updateTranslate()
    bool state = false; // updateDeviceState(DEVICE_CDC_STATE)
    bool exitApp = false; // notifyExitApp() -> the window closes
    bool usbSpeed = false; // notifyChangedUsbSpeed() -> the USB speed busy window
    bool multiChannel = false; // notifyMultiChannelChanged() -> the relink busy window
    bool hdcpChanged = false; // notifyHdcpChanged() -> the USB speed busy window
    bool linkModeChanged = false; // notifyLinkModeChanged() -> the relink busy window
};

// The page classes of a model by role, as registered in the page factory; null where the model
// has no page of that role.
struct PageClasses
{
    const char *bar = nullptr;
    const char *info = nullptr;
    const char *settings = nullptr;
    const char *lighting = nullptr;
    const char *performance = nullptr;
    const char *edidDialog = nullptr;
};

// How the SDK bridge recognises a model: a maker product by any of its video path ids (the
// 8-digit USB id "07ca2553" and the "vid_07ca&pid_2553" form) and, where one card shows several
// functions, also by its display name; a microphone by two parts of its audio device name.
struct HardwareIds
{
    std::array<const char *, 4> videoPath {}; // unused slots are null
    const char *videoName = nullptr;
    std::array<const char *, 2> audioName {};
    // The key of a second function the information page is given (the multi-port card's
    // 07ca7501 function).
    const char *secondFunctionPid = nullptr;
};

struct ModelEntry
{
    CORV_DEVICE_TYPE type;
    const char *model; // as the page classes spell it ("NevornG2" for Widget<Model>Taskbar)
    const char *analyticsName; // the name the analytics service counts the model by
    bool pcie = false; // the five PCIe cards: page bar only
    StripEntry strip;
    TaskbarRow bar;
    PageSet pages = PageSet::Settings;
    SettingsSignals settingsSignals = SettingsSignals::A;
    bool tutorials = false; // the device list's rename and delete requests open the tutorials
    InfoPageLinks info;
    PageClasses classes;
    HardwareIds hardware;
};

// Adding a model: its row here (in enumeration order), its place in the SDK bridge's
// classification order, its thin page classes (each registered with the page factory under the
// name its row gives) and its texts in every language.
//
// Thread-safe: constant data.
class ModelCatalog
{
public:
    // The row of a model, or nullptr for a value outside 0 to 30.
    static const ModelEntry *find(int type);
    // Every row, in enumeration order.
    static std::span<const ModelEntry> all();
};
