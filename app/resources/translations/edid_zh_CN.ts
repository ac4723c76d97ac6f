<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>手机／平板分辨率</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>仅适用于内部模式和 HDMI 2.0

当视频源为手机或平板时可启用此功能</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple 设备建议使用 1080P@120Hz。若分辨率不受支持，可能导致设备重新启动。</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>检查中..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>缺少此模式的 EDID 文件，请重新安装 Corvane Tavrin。</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 版本</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>合并模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>内部模式（默认）</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>无法保存 EDID，所选文件保持不变。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此文件不适用于此设备：文件大小与设备的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此文件不是 EDID：缺少文件头。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 文件已损坏：校验和不匹配。</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>无法保存 EDID，所选文件保持不变。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此文件不适用于此设备：文件大小与设备的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此文件不是 EDID：缺少文件头。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 文件已损坏：校验和不匹配。</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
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
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>无法保存 EDID，所选文件保持不变。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此文件不适用于此设备：文件大小与设备的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此文件不是 EDID：缺少文件头。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 文件已损坏：校验和不匹配。</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>无法保存 EDID，所选文件保持不变。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此文件不适用于此设备：文件大小与设备的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此文件不是 EDID：缺少文件头。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 文件已损坏：校验和不匹配。</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>当前扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>可替换的扩展分辨率</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>添加 %1 分辨率和刷新率：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>步骤 1：在左侧选择未使用的分辨率，再在右侧选择要添加的分辨率。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 文件</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>步骤 2：点击 [替换] 进行替换，再点击 [应用] 确认新分辨率。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>依据电视或显示器的设置；采集卡的设置将被忽略。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>无法保存 EDID，所选文件保持不变。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>此文件不适用于此设备：文件大小与设备的 EDID 不同。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>此文件不是 EDID：缺少文件头。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>此 EDID 文件已损坏：校验和不匹配。</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>需要固件版本 1.2.6.1 或更高</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 兼容性</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 模式</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>合并模式（默认）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部模式</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>仅依据采集卡的设置，忽略显示器的规格。</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>需要固件版本 1.0.1.16 或更高</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>更改分辨率</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>更改分辨率：

您可以将 HDMI 输出视频分辨率调整为
最适合您显示器的分辨率。
如果您要使用的显示器分辨率
不在当前使用的分辨率列表中，
可以按照以下步骤替换所需的扩展分辨率，
避免画面变形。</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 英寸</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 英寸</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 英寸</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 英寸</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 英寸</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 英寸</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 英寸</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 英寸</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 英寸</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 英寸</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 英寸</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 英寸</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 英寸</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 英寸</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 英寸</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>首选分辨率</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>设备未接受此更改，请重新连接后再试一次。</translation>
    </message>
</context>
</TS>
