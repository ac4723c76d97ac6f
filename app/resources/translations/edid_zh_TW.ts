<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>手機／平板解析度</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>僅適用於內部模式與 HDMI 2.0

當影像來源為手機或平板時可啟用此功能</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>重新偵測</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple 裝置建議使用 1080P@120Hz。若解析度不受支援，可能導致裝置重新啟動。</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>檢查中..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>缺少此模式的 EDID 檔案，請重新安裝 Corvane Tavrin。</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>合併模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>內部模式（預設）</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>無法儲存 EDID，所選檔案維持不變。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此檔案不適用於此裝置：檔案大小與裝置的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此檔案不是 EDID：缺少檔頭。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 檔案已損毀：總和檢查碼不符。</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>無法儲存 EDID，所選檔案維持不變。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此檔案不適用於此裝置：檔案大小與裝置的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此檔案不是 EDID：缺少檔頭。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 檔案已損毀：總和檢查碼不符。</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>無法儲存 EDID，所選檔案維持不變。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此檔案不適用於此裝置：檔案大小與裝置的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此檔案不是 EDID：缺少檔頭。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 檔案已損毀：總和檢查碼不符。</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>無法儲存 EDID，所選檔案維持不變。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此檔案不適用於此裝置：檔案大小與裝置的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此檔案不是 EDID：缺少檔頭。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 檔案已損毀：總和檢查碼不符。</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>延伸解析度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>使用中的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替換的延伸解析度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>新增 %1 解析度與更新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步驟 1：在左側選擇未使用的解析度，再於右側選擇要新增的解析度。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 檔案</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步驟 2：點選 [替換] 進行替換，再點選 [套用] 確認新解析度。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依據電視或螢幕的設定；擷取卡的設定將被忽略。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>無法儲存 EDID，所選檔案維持不變。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此檔案不適用於此裝置：檔案大小與裝置的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此檔案不是 EDID：缺少檔頭。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 檔案已損毀：總和檢查碼不符。</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>需要韌體版本 1.2.6.1 或以上</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 相容性</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合併模式（預設）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>內部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>僅依據擷取卡的設定，忽略顯示器的規格。</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>需要韌體版本 1.0.1.16 或以上</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>變更解析度</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>變更解析度：

您可以將 HDMI 輸出影像解析度調整為
最適合您螢幕的解析度。
若您要使用的螢幕解析度
不在目前使用的解析度清單中，
可依照下列步驟替換所需的延伸解析度，
避免畫面變形。</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>螢幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 吋</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 吋</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 吋</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 吋</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 吋</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 吋</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 吋</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 吋</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 吋</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 吋</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 吋</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 吋</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 吋</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 吋</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 吋</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>偏好解析度</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>裝置未接受此變更，請重新連接後再試一次。</translation>
    </message>
</context>
</TS>
