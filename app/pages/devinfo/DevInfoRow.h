// What varies between the capture cards' information pages: one row per model.
#pragma once

// Plain data, constexpr per model in each page's source file.
struct DevInfoRow
{
    // How the input state is read each tick.
    enum class Poll {
        Direct, // on the GUI thread; a failed read changes nothing
        DirectRefetch, // on the GUI thread; a failed read fetches the controller again
        Worker, // a DeviceStateWorker per tick, showing the previous poll's record
    };
    // The form: fixed blocks (the plainest cards), collapsible sections, or the HDCP block
    // alone (the serial-class card, whose controller is looked up once, after a delay).
    enum class Layout { Blocks, Sections, HdcpOnly };
    // Where the mouse wheel is kept from changing a control.
    enum class Wheel {
        Default, // the source combo on worker pages, and the sliders on the audio pages
        None,
        Controls, // the source combo, the quality combo and the headphone slider
    };
    // The encoder settings section.
    enum class Quality {
        None,
        H264, // Good and Normal of the H.264 encoder
        CodecAndQuality, // the recording codec and the quality of its encoder
    };
    // The multi-channel switch and its gate.
    enum class MultiChannel {
        None,
        WorkerGate, // firmware >= 1.0.8.0 and HDMI version above 1.4, as the worker reads them
        RegionGate, // firmware from the controller once, threshold by the system's region
    };

    const char *model; // the model word in object names ("NevornG2")
    const char *modelId; // "07ca" + product id, the first hardware-id filter
    const char *videoLabel; // object names of the two value labels
    const char *audioLabel;
    Poll poll;
    Layout layout;
    bool debugChannel; // pauses and resumes on DEVICE_CDC_STATE
    bool audio; // the four-channel audio section, its task threads and the wheel
                // filter on the sliders
    MultiChannel multiChannel;
    bool vrr;
    bool usbSpeed; // USB speed section and the old-firmware exit
    bool workerFirstPollAlways; // the construction poll runs also without a controller
    int minimumHeight; // running minimum height of the content with every section open
    int formHeight; // the content's minimum height as the form leaves it
    bool fixedMaximum; // the content's maximum height stays `formHeight`
    int closeLineinSpaces; // blanks before "11" in the hidden remove-duplicate box
    int multiChannelInfoY; // y and height of the red multi-channel note in the form
    int multiChannelInfoHeight;
    const char *analyticsValue; // the audio-level analytics value, "%1" the level

    // Later families; the first pages keep these defaults.
    bool hdrField = true; // "/ SDR" or "/ HDR" ends the video line
    bool fpsOneDecimal = false; // "59.9" and "60.0" instead of "59.94" and "60"
    bool audioFollowsVideo = false; // no audio text without a video signal
    const char *nameFilter = ""; // the device name the lookup matches (dual-input card)
    bool hideOccupancy = true; // false: only the help button goes, the row stays
    Wheel wheel = Wheel::Default;
    bool formHdcpOn = false; // the form checks Enable (the multi-port card)
    int blockInputHeight = 102; // block forms: the input block, the HDCP block below it
    int blockHdcpTop = 122;
    bool headphone = false; // the headphone section and its task thread
    Quality quality = Quality::None;
    const char *qualityTitleKey = "LAB_SCREEN_SETTINGS";
    int qualityBodyHeight = 185;
    int qualityDelta = 161;
    bool learnMore = false; // the encoder help link under the quality combo
    bool multiPort = false; // the four-function card: two controllers, the source mode
};
