<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WidgetNevornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetBelornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetHilornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetVarondG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetVarondSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetTisondSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPROSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
<context>
    <name>WidgetDavornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you encounter any issues, please check the FAQ for solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardware Information</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Resolution Settings</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Performance Test</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
</TS>
