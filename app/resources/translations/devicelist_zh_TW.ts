<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>編輯名稱</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>解除安裝所有使用舊名稱的裝置</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>編輯名稱</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>最多 4 個字元</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
