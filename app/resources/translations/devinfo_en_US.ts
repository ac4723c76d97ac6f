<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection is a security handshake between two connected digital devices. It keeps protected content between authorised devices and prevents it from being copied or misused.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Other Applications</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Device Audio Settings</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Current Device Audio Status</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Remove duplicate audio</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>When using multi-channel and party chat, if you hear duplicated audio, check this option to remove it.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI/Controller Input Volume</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI Input Volume</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Controller Input Volume</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Your source is multi-channel. Volume cannot be adjusted.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Headphone Type</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI audio connected</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Cannot detect HDMI audio</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset connected</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Cannot detect headset</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller connected</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Cannot detect controller</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>USB Transfer Speed Adjustment</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB Transfer Speed</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (Default)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Multi-channel setting</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multi-channel</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Firmware version 1.0.8.0 or above required</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>HDMI version must be set to 2.1/2.0 to use</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection is a security handshake between two connected digital devices. It keeps protected content between authorised devices and prevents it from being copied or misused.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR adjustment</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatic VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Please refer to the %1</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection is a security handshake between two connected digital devices. It keeps protected content between authorised devices and prevents it from being copied or misused.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection is a security handshake between two connected digital devices. It keeps protected content between authorised devices and prevents it from being copied or misused.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR adjustment</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatic VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Please refer to the %1</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Other Applications</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Device Audio Settings</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Current Device Audio Status</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Remove duplicate audio</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>When using multi-channel and party chat, if you hear duplicated audio, check this option to remove it.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI/Controller Input Volume</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI Input Volume</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Controller Input Volume</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Your source is multi-channel. Volume cannot be adjusted.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Headphone Type</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI audio connected</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Cannot detect HDMI audio</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset connected</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Cannot detect headset</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller connected</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Cannot detect controller</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>USB Transfer Speed Adjustment</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB Transfer Speed</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (Default)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection is a security handshake between two connected digital devices. It keeps protected content between authorised devices and prevents it from being copied or misused.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR adjustment</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatic VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Please refer to the %1</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Multi-channel setting</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multi-channel</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Firmware version 1.1.2.0 or above required</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Firmware version 1.161.2.0 or above required</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection is a security handshake between two connected digital devices. It keeps protected content between authorised devices and prevents it from being copied or misused.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR adjustment</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatic VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Please refer to the %1</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR adjustment</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatic VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Please refer to the %1</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPRODevInfo</name>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Device Audio Settings</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD Card Settings</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Compression Format</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>These settings will also be applied to the image quality in Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>These settings will also be applied to the image quality in Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD Card Settings</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>These settings will also be applied to the image quality in Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video/Audio Source Device</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Default)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Enable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Disable (Recommended)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Please turn off HDCP in your PS5/PS4 settings. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>It is recommended to turn off the following HDCP detection switch. If the source is copyrighted, the video will not display. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>It is recommended to close any copyrighted apps (e.g., Netflix, Hulu) on Xbox or Switch, then restart and enable HDCP detection again. If the problem persists, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>If your source signal is copyrighted, the video will not display. For details, please refer to %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP detection (handshake)” is a security authentication process that occurs when connecting two digital devices (such as a player and a display). It ensures that the transmitted digital content is protected and only transferred between authorized devices, preventing unauthorized copying and misuse.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Source Mode Settings</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Source Mode</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>All USB outputs map to HDMI-A</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>All USB outputs map to HDMI-B</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>USB C1-1 / C2-1 output maps to HDMI-A
USB C1-2 / C2-2 output maps to HDMI-B</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Please close the occupying source before proceeding.</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Recommendations:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>If you have doubts about the test speed, please check the following methods to improve performance:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. Make sure the device is connected to USB 3.2 Gen2 ≥ 10 Gbps.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Make sure the firmware version is up to date.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. If performance is still poor, please upgrade your computer hardware.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Supported Formats</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Test results of USB C1-1 and C1-2 conducted simultaneously</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>The table below shows which video resolutions can be recorded: circles indicate supported, dashes indicate unsupported, and X means bandwidth insufficient.</translation>
    </message>
</context>
</TS>
