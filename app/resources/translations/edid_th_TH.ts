<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>ความละเอียดมือถือ / แท็บเล็ต</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>ใช้ได้เฉพาะในโหมดภายในและ HDMI 2.0

เปิดใช้ฟีเจอร์นี้ได้เมื่อแหล่งวิดีโอเป็นมือถือหรือแท็บเล็ต</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>ตรวจหาอัตโนมัติ</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>ตรวจหาอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>แนะนำ 1080P@120Hz สำหรับอุปกรณ์ Apple หากไม่รองรับความละเอียดนี้ อุปกรณ์อาจรีสตาร์ต</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>กำลังตรวจสอบ..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>ไม่พบไฟล์ EDID ของโหมดนี้ โปรดติดตั้ง Corvane Tavrin ใหม่</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>โหมดผสาน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>โหมดภายใน (ค่าเริ่มต้น)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>บันทึก EDID ไม่ได้ ไฟล์ที่เลือกยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>ไฟล์นี้ใช้กับอุปกรณ์ไม่ได้ เพราะขนาดไม่ตรงกับ EDID ของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>ไฟล์นี้ไม่ใช่ EDID เพราะไม่มีส่วนหัว</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>ไฟล์ EDID นี้เสียหาย เพราะค่าตรวจสอบไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>บันทึก EDID ไม่ได้ ไฟล์ที่เลือกยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>ไฟล์นี้ใช้กับอุปกรณ์ไม่ได้ เพราะขนาดไม่ตรงกับ EDID ของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>ไฟล์นี้ไม่ใช่ EDID เพราะไม่มีส่วนหัว</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>ไฟล์ EDID นี้เสียหาย เพราะค่าตรวจสอบไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>เวอร์ชัน HDMI</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>บันทึก EDID ไม่ได้ ไฟล์ที่เลือกยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>ไฟล์นี้ใช้กับอุปกรณ์ไม่ได้ เพราะขนาดไม่ตรงกับ EDID ของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>ไฟล์นี้ไม่ใช่ EDID เพราะไม่มีส่วนหัว</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>ไฟล์ EDID นี้เสียหาย เพราะค่าตรวจสอบไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>บันทึก EDID ไม่ได้ ไฟล์ที่เลือกยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>ไฟล์นี้ใช้กับอุปกรณ์ไม่ได้ เพราะขนาดไม่ตรงกับ EDID ของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>ไฟล์นี้ไม่ใช่ EDID เพราะไม่มีส่วนหัว</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>ไฟล์ EDID นี้เสียหาย เพราะค่าตรวจสอบไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้อยู่</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>ความละเอียดเพิ่มเติมที่ใช้แทนได้</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>เพิ่มความละเอียดและอัตรารีเฟรชของ %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>ขั้นตอนที่ 1: เลือกความละเอียดที่ไม่ใช้ทางซ้าย แล้วเลือกความละเอียดที่ต้องการเพิ่มทางขวา</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>ไฟล์ BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>ขั้นตอนที่ 2: คลิก [สลับ] เพื่อแทนที่ แล้วคลิก [นำไปใช้] เพื่อยืนยันความละเอียดใหม่</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของทีวีหรือจอภาพ และไม่ใช้การตั้งค่าของการ์ดแคปเจอร์</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>บันทึก EDID ไม่ได้ ไฟล์ที่เลือกยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>ไฟล์นี้ใช้กับอุปกรณ์ไม่ได้ เพราะขนาดไม่ตรงกับ EDID ของอุปกรณ์</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>ไฟล์นี้ไม่ใช่ EDID เพราะไม่มีส่วนหัว</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>ไฟล์ EDID นี้เสียหาย เพราะค่าตรวจสอบไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.2.6.1 ขึ้นไป</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>ความเข้ากันได้ของ HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>โหมด EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>โหมดผสาน (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>โหมดคัดลอก</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>โหมดภายใน</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>ใช้การตั้งค่าของการ์ดแคปเจอร์เท่านั้น และไม่ใช้ข้อมูลของจอแสดงผล</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>ต้องใช้เฟิร์มแวร์เวอร์ชัน 1.0.1.16 ขึ้นไป</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>เปลี่ยนความละเอียด</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>เปลี่ยนความละเอียด:

คุณสามารถปรับความละเอียดของสัญญาณ HDMI ขาออก
ให้เหมาะกับจอภาพของคุณที่สุด
หากความละเอียดของจอภาพที่ต้องการใช้
ไม่อยู่ในรายการความละเอียดปัจจุบัน
ให้ทำตามขั้นตอนด้านล่างเพื่อแทนที่ความละเอียดเพิ่มเติม
ที่ต้องการ เพื่อป้องกันภาพผิดสัดส่วน</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>ขนาดหน้าจอ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 นิ้ว</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>ความละเอียดที่ต้องการ</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>อุปกรณ์ไม่รับการเปลี่ยนแปลง โปรดเชื่อมต่อใหม่แล้วลองอีกครั้ง</translation>
    </message>
</context>
</TS>
