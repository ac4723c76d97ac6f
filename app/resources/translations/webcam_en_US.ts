<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WidgetDarreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Input Information</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video Occupied by Program</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Image Adjustment (Basic)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Image Adjustment (Advanced)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Exposure Effect</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manual Focus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fixed Focus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Refocus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Reduction Level</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>High Dynamic Range</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Auto Exposure :
Automatically adjust the exposure value of the video according to the ambient light.

Manual Exposure :
Manually adjust the video exposure and gain.

Face Exposure :
Enhance the exposure effect for the face.

High Dynamic Range :
Automatically enhance the contrast according to the ambient light to obtain the best video quality.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>When enabled, the best settings will be optimized.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>When enabled, AI Framing and Field of View will be turned off.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>This function is unavailable when AI Framing is enabled</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI Framing</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Start Detection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pause Detection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Once enabled, the field of view function will be disabled and noise reduction will be turned off</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI Reminder Icon</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio Noise Reduction</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>When enabled, AI Framing will be turned off</translation>
    </message>
</context>
</TS>
