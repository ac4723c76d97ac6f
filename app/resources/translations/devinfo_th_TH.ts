<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>การตรวจจับ HDCP คือการยืนยันความปลอดภัยระหว่างอุปกรณ์ดิจิทัลสองเครื่องที่เชื่อมต่อกัน ช่วยให้เนื้อหาที่มีการป้องกันส่งผ่านเฉพาะอุปกรณ์ที่ได้รับอนุญาต และป้องกันการคัดลอกหรือการใช้งานในทางที่ผิด</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>แอปพลิเคชันอื่น</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>การตั้งค่าเสียงของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>สถานะเสียงปัจจุบันของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>ลบเสียงที่ซ้ำกัน</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>หากได้ยินเสียงซ้ำขณะใช้มัลติแชนเนลร่วมกับปาร์ตี้แชท ให้เลือกตัวเลือกนี้เพื่อลบเสียงที่ซ้ำ</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>ระดับเสียงอินพุต HDMI/คอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>ระดับเสียงอินพุต HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>ระดับเสียงอินพุตคอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>ต้นทางเป็นมัลติแชนเนล จึงปรับระดับเสียงไม่ได้</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>ประเภทหูฟัง</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>หูฟัง</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>เชื่อมต่อเสียง HDMI แล้ว</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>ตรวจไม่พบเสียง HDMI</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>เชื่อมต่อชุดหูฟังแล้ว</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>ตรวจไม่พบชุดหูฟัง</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>เชื่อมต่อคอนโทรลเลอร์แล้ว</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>ตรวจไม่พบคอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>การปรับความเร็วการรับส่ง USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>ความเร็วการรับส่ง USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>การตั้งค่ามัลติแชนเนล</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>มัลติแชนเนล</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.0.8.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>ต้องตั้งค่าเวอร์ชัน HDMI เป็น 2.1/2.0 จึงจะใช้งานได้</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>การตรวจจับ HDCP คือการยืนยันความปลอดภัยระหว่างอุปกรณ์ดิจิทัลสองเครื่องที่เชื่อมต่อกัน ช่วยให้เนื้อหาที่มีการป้องกันส่งผ่านเฉพาะอุปกรณ์ที่ได้รับอนุญาต และป้องกันการคัดลอกหรือการใช้งานในทางที่ผิด</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>การปรับ VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR อัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>โปรดดู %1</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>การตรวจจับ HDCP คือการยืนยันความปลอดภัยระหว่างอุปกรณ์ดิจิทัลสองเครื่องที่เชื่อมต่อกัน ช่วยให้เนื้อหาที่มีการป้องกันส่งผ่านเฉพาะอุปกรณ์ที่ได้รับอนุญาต และป้องกันการคัดลอกหรือการใช้งานในทางที่ผิด</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>การตรวจจับ HDCP คือการยืนยันความปลอดภัยระหว่างอุปกรณ์ดิจิทัลสองเครื่องที่เชื่อมต่อกัน ช่วยให้เนื้อหาที่มีการป้องกันส่งผ่านเฉพาะอุปกรณ์ที่ได้รับอนุญาต และป้องกันการคัดลอกหรือการใช้งานในทางที่ผิด</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>การปรับ VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR อัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>โปรดดู %1</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>แอปพลิเคชันอื่น</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>การตั้งค่าเสียงของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>สถานะเสียงปัจจุบันของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>ลบเสียงที่ซ้ำกัน</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>หากได้ยินเสียงซ้ำขณะใช้มัลติแชนเนลร่วมกับปาร์ตี้แชท ให้เลือกตัวเลือกนี้เพื่อลบเสียงที่ซ้ำ</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>ระดับเสียงอินพุต HDMI/คอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>ระดับเสียงอินพุต HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>ระดับเสียงอินพุตคอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>ต้นทางเป็นมัลติแชนเนล จึงปรับระดับเสียงไม่ได้</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>ประเภทหูฟัง</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>หูฟัง</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>เชื่อมต่อเสียง HDMI แล้ว</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>ตรวจไม่พบเสียง HDMI</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>เชื่อมต่อชุดหูฟังแล้ว</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>ตรวจไม่พบชุดหูฟัง</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>เชื่อมต่อคอนโทรลเลอร์แล้ว</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>ตรวจไม่พบคอนโทรลเลอร์</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>การปรับความเร็วการรับส่ง USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>ความเร็วการรับส่ง USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>การตรวจจับ HDCP คือการยืนยันความปลอดภัยระหว่างอุปกรณ์ดิจิทัลสองเครื่องที่เชื่อมต่อกัน ช่วยให้เนื้อหาที่มีการป้องกันส่งผ่านเฉพาะอุปกรณ์ที่ได้รับอนุญาต และป้องกันการคัดลอกหรือการใช้งานในทางที่ผิด</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>การปรับ VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR อัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>โปรดดู %1</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>การตั้งค่ามัลติแชนเนล</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>มัลติแชนเนล</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.1.2.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.161.2.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>การตรวจจับ HDCP คือการยืนยันความปลอดภัยระหว่างอุปกรณ์ดิจิทัลสองเครื่องที่เชื่อมต่อกัน ช่วยให้เนื้อหาที่มีการป้องกันส่งผ่านเฉพาะอุปกรณ์ที่ได้รับอนุญาต และป้องกันการคัดลอกหรือการใช้งานในทางที่ผิด</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>การปรับ VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR อัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>โปรดดู %1</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>การปรับ VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR อัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>โปรดดู %1</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPRODevInfo</name>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>การตั้งค่าเสียงของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>หูฟัง</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>การตั้งค่าการ์ด SD</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>ดีที่สุด</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>รูปแบบการบีบอัด</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>เรียนรู้เพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>คุณภาพของภาพ</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>การตั้งค่าเหล่านี้จะใช้กับคุณภาพของภาพใน Corvane Ostrelle ด้วย</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>การตั้งค่าการแสดงผล</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>คุณภาพของภาพ</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>การตั้งค่าเหล่านี้จะใช้กับคุณภาพของภาพใน Corvane Ostrelle ด้วย</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>การตั้งค่าการ์ด SD</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>เรียนรู้เพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>คุณภาพของภาพ</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>การตั้งค่าเหล่านี้จะใช้กับคุณภาพของภาพใน Corvane Ostrelle ด้วย</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>ข้อมูลอินพุต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>อุปกรณ์ต้นทางภาพ/เสียง</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>การตรวจจับ HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>เปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>ปิดใช้งาน (แนะนำ)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>โปรดปิด HDCP ในการตั้งค่าของ PS5/PS4 หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>แนะนำให้ปิดสวิตช์การตรวจจับ HDCP ด้านล่าง หากต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ตและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>หากสัญญาณต้นทางมีลิขสิทธิ์ วิดีโอจะไม่แสดง ดูรายละเอียดได้ที่ %1</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“การตรวจจับ HDCP (แฮนด์เชค)” คือกระบวนการยืนยันความปลอดภัยที่เกิดขึ้นเมื่อเชื่อมต่ออุปกรณ์ดิจิทัลสองเครื่อง (เช่น เครื่องเล่นและจอแสดงผล) ช่วยให้เนื้อหาดิจิทัลที่ส่งผ่านได้รับการปกป้องและส่งถึงกันเฉพาะระหว่างอุปกรณ์ที่ได้รับอนุญาตเท่านั้น ป้องกันการคัดลอกและการนำไปใช้โดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>การตั้งค่าโหมดแหล่งสัญญาณ</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>โหมดแหล่งสัญญาณ</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>เอาต์พุต USB ทั้งหมดใช้ HDMI-A</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>เอาต์พุต USB ทั้งหมดใช้ HDMI-B</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>เอาต์พุต USB C1-1 / C2-1 ใช้ HDMI-A
เอาต์พุต USB C1-2 / C2-2 ใช้ HDMI-B</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>การทดสอบประสิทธิภาพ</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>โปรแกรมที่ใช้วิดีโออยู่</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>โปรดปิดแหล่งที่ใช้งานอยู่ก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>คำแนะนำ:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>หากสงสัยในความเร็วที่ทดสอบได้ โปรดตรวจสอบวิธีต่อไปนี้เพื่อเพิ่มประสิทธิภาพ:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. ตรวจสอบว่าอุปกรณ์เชื่อมต่อกับ USB 3.2 Gen2 ≥ 10 Gbps</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. ตรวจสอบว่าเฟิร์มแวร์เป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. หากประสิทธิภาพยังต่ำ โปรดอัปเกรดฮาร์ดแวร์คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>รูปแบบที่รองรับ</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>ผลการทดสอบ USB C1-1 และ C1-2 พร้อมกัน</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>ตารางด้านล่างแสดงความละเอียดวิดีโอที่บันทึกได้: วงกลมคือรองรับ ขีดคือไม่รองรับ และ X คือแบนด์วิดท์ไม่พอ</translation>
    </message>
</context>
</TS>
