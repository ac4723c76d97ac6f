<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Edit Name</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Uninstall all devices with old names</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Edit Name</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Up to 4 characters</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
