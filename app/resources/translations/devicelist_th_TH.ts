<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>แก้ไขชื่อ</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>ถอนการติดตั้งอุปกรณ์ทั้งหมดที่ใช้ชื่อเดิม</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>แก้ไขชื่อ</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>ไม่เกิน 4 ตัวอักษร</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
</TS>
