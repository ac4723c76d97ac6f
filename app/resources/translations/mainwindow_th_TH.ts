<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>เว็บไซต์ทางการของ Corvane</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>โปรดตรวจสอบว่าได้เชื่อมต่ออุปกรณ์แล้ว จากนั้นคลิก [ตรวจหา] หรือเลือก [ปิด] เพื่อออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>โปรดเชื่อมต่อ USB-C1 ของ Yadorn เข้ากับคอมพิวเตอร์ แล้วตรวจหาอีกครั้ง</translation>
    </message>
</context>
</TS>
