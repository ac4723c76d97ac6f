<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>ย่อหน้าต่าง</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>ก่อนหน้า</translation>
    </message>
</context>
</TS>
