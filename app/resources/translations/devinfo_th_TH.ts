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
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ทและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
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
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ทและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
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
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ทและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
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
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ทและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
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
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ทและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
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
        <translation>แนะนำให้ปิดแอปที่มีลิขสิทธิ์ (เช่น Netflix, Hulu) บน Xbox หรือ Switch แล้วรีสตาร์ทและเปิดการตรวจจับ HDCP อีกครั้ง หากยังมีปัญหาอยู่ โปรดดู %1</translation>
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
</TS>
