<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Mobile / Tablet Resolution</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Only available in Internal Mode and HDMI 2.0

This feature can be enabled when the video source is a mobile phone or tablet</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Auto Detect</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Re-detect</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple devices recommend 1080P@120Hz. If the resolution is not supported, it may cause the device to restart.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Checking..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>The EDID file of this mode is missing. Please reinstall Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Merge Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Internal Mode (Default)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>The EDID could not be saved. The chosen file was left as it was.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>This file does not fit the device: its size differs from the device's EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>This file is not an EDID: its header is missing.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>This EDID file is damaged: a checksum does not match.</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>The EDID could not be saved. The chosen file was left as it was.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>This file does not fit the device: its size differs from the device's EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>This file is not an EDID: its header is missing.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>This EDID file is damaged: a checksum does not match.</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI Version</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>The EDID could not be saved. The chosen file was left as it was.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>This file does not fit the device: its size differs from the device's EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>This file is not an EDID: its header is missing.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>This EDID file is damaged: a checksum does not match.</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>The EDID could not be saved. The chosen file was left as it was.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>This file does not fit the device: its size differs from the device's EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>This file is not an EDID: its header is missing.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>This EDID file is damaged: a checksum does not match.</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Extended Resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Active Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Replaceable Extended Resolutions</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Add %1 Resolution and Refresh Rate:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Step 1: Select an unused resolution on the left and choose the desired resolution on the right to add.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN Files</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Step 2: Click [Swap] to replace and then [Apply] to confirm the new resolution.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Based on TV or monitor settings; capture card settings are ignored.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>The EDID could not be saved. The chosen file was left as it was.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>This file does not fit the device: its size differs from the device's EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>This file is not an EDID: its header is missing.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>This EDID file is damaged: a checksum does not match.</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>Firmware version 1.2.6.1 or above is required</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI Compatibility</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID Mode</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Merge Mode (Default)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Copy Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Internal Mode</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Based on capture card settings only. Display specifications are ignored.</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>Firmware version 1.0.1.16 or above is required</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Change Resolution :

You can adjust the HDMI output video resolution to
the optimal resolution for your monitor.
If the resolution of the monitor you want to use is
not in the resolution list currently in use, then
you can follow the steps below to replace the extended
resolution you need to prevent the screen from distortion.</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Screen Size</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 inch</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 inch</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 inch</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 inch</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 inch</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 inch</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 inch</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 inch</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 inch</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 inch</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 inch</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 inch</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 inch</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 inch</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 inch</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Preferred Resolution</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>The device did not take the change. Please reconnect it and try again.</translation>
    </message>
</context>
</TS>
