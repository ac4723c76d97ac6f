<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Please update the firmware to the latest version.</translation>
    </message>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Please close %1 and try again.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Applying this setting requires restarting the device or Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Network connection error</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Please check the network cable connection or network settings.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>No Update Required</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>You already have the latest version.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>A new version is available. Would you like to update?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>All data will be erased after you leave.</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Submit Data</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Sending data...</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Submission Complete</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Thank you for your feedback.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Submission Failed</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>The data submission failed due to an unknown error.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>official website</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Please update the firmware to the latest version.
There is a newer version available, do you want to update now?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Resolution loaded successfully.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Sorry, failed to load due to an unknown error.</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Do you want to restore the device's default settings?</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>LAB_ALREADY_APPLY</source>
        <translation>The new settings have been applied to the device.</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Settings have been changed.</translation>
    </message>
    <message>
        <source>LAB_SAVE_SETTING</source>
        <translation>Unsaved changes detected. Save changes?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP</source>
        <translation>Please restart the program.</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Do you agree?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>When the mobile/tablet resolution is enabled, the system will automatically switch to 「Internal Mode」 and 「HDMI 2.0」.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Checking..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Checking mobile / tablet resolution (about 1–2 minutes)

If Auto finds no matching resolution, switch to Manual mode and choose the resolution yourself.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Important:Please keep your mobile / tablet from entering sleep mode.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Switching to mobile/tablet resolution (about 25–30 seconds)</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Please check whether your phone / tablet screen is on, or unlock your device again.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>No matching resolution found. Restoring default.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Activation Failed</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Close this page and reset</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Compatibility Adjustment:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>If the default HDMI setting does not display correctly, try switching versions for better compatibility.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Maximum Resolution Supported by Each HDMI Version:</translation>
    </message>
</context>
<context>
    <name>DlgHdcpInfo</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP detection (the HDCP handshake) is a security authentication between two digital devices. It makes sure that protected content is passed only between authorised devices.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO_DETAIL</source>
        <translation>If HDCP detection fails, no secure connection is established: protected content may not play, or the display may stay black.</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>About Capture Card</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Status &amp; Specifications</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Current PCIe Generation</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Current PCIe Lane Count</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Please make sure the device is connected, then click [Detect], or choose [Close] to exit the program.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>No Device Detected</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_ONE</source>
        <translation>The Yadorn can only connect to one device at a time. Please remove the device before proceeding.</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Welcome to Tavrin</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Agree to share anonymous usage data to help improve Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn More</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Software End of Service Notice</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>The following software products will be phased out. This applies to both Mac and Windows versions:
&lt;br&gt;● Oskuro
&lt;br&gt;● Telvaro
&lt;br&gt;● Yorrel

&lt;br&gt;&lt;br&gt;These versions will receive maintenance updates only (no new features) starting February 2025. All support will be discontinued after August 2025.

&lt;br&gt;&lt;br&gt;Please switch to Ostrelle, our all-in-one streaming solution. Visit the Ostrelle website for more details.</translation>
    </message>
    <message>
        <source>LAB_Zosk_OFFICIAL</source>
        <translation>Ostrelle Website</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Setup Wizard</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>After removing the device, please wait about 10–15 seconds before clicking “Next”.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Click “Uninstall Device” below and allow “User Account Control” to proceed.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Uninstall Device</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Reconnect the device to complete renaming.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>After removing the device, please wait about 10 seconds before reconnecting.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Device uninstalled successfully</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Device uninstallation failed</translation>
    </message>
</context>
<context>
    <name>DlgDeviceDeleteTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Setup Wizard</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>After removing the device, please wait about 10–15 seconds before clicking “Next”.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Click “Uninstall Device” below and allow “User Account Control” to proceed.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Uninstall Device</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Reconnect the device to complete renaming.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>After removing the device, please wait about 10 seconds before reconnecting.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Device uninstalled successfully</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Device uninstallation failed</translation>
    </message>
</context>
<context>
    <name>DlgOpenFailedMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>LAB_OPEN_LINK_FAILED</source>
        <translation>This address could not be opened because no web browser responded. You can copy it and open it yourself:</translation>
    </message>
    <message>
        <source>LAB_OPEN_FILE_FAILED</source>
        <translation>This file could not be opened because no application responded. You can find it here:</translation>
    </message>
    <message>
        <source>LAB_SHOW_FILE_FAILED</source>
        <translation>This file could not be shown in a file manager. You can find it here:</translation>
    </message>
</context>
</TS>
