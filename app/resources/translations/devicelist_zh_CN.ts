<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>卸载所有使用旧名称的设备</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>最多 4 个字符</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
