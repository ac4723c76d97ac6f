<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Alle Geräte mit alten Namen deinstallieren</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Bis zu 4 Zeichen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
