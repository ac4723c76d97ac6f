<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>スマホ／タブレット解像度</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>内部モードと HDMI 2.0 でのみ使用できます

映像ソースがスマートフォンまたはタブレットのときに有効にできます</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>再検出</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple 製デバイスには 1080P@120Hz をお勧めします。対応していない解像度ではデバイスが再起動することがあります。</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>確認中..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>このモードの EDID ファイルがありません。Corvane Tavrin を再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>マージモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>内部モード（既定）</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID を保存できませんでした。選択したファイルは変更されていません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>このファイルはデバイスに合いません。サイズがデバイスの EDID と異なります。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>このファイルは EDID ではありません。ヘッダーがありません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>この EDID ファイルは破損しています。チェックサムが一致しません。</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID を保存できませんでした。選択したファイルは変更されていません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>このファイルはデバイスに合いません。サイズがデバイスの EDID と異なります。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>このファイルは EDID ではありません。ヘッダーがありません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>この EDID ファイルは破損しています。チェックサムが一致しません。</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI バージョン</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID を保存できませんでした。選択したファイルは変更されていません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>このファイルはデバイスに合いません。サイズがデバイスの EDID と異なります。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>このファイルは EDID ではありません。ヘッダーがありません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>この EDID ファイルは破損しています。チェックサムが一致しません。</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID を保存できませんでした。選択したファイルは変更されていません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>このファイルはデバイスに合いません。サイズがデバイスの EDID と異なります。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>このファイルは EDID ではありません。ヘッダーがありません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>この EDID ファイルは破損しています。チェックサムが一致しません。</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>拡張解像度</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>有効な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>置き換え可能な拡張解像度</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 の解像度とリフレッシュレートを追加：</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>手順 1：左側で使用しない解像度を選び、右側で追加したい解像度を選びます。</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN ファイル</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>手順 2：[入れ替え] をクリックして置き換え、[適用] で新しい解像度を確定します。</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>テレビまたはモニターの設定に従います。キャプチャーカードの設定は無視されます。</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID を保存できませんでした。選択したファイルは変更されていません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>このファイルはデバイスに合いません。サイズがデバイスの EDID と異なります。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>このファイルは EDID ではありません。ヘッダーがありません。</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>この EDID ファイルは破損しています。チェックサムが一致しません。</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>ファームウェア 1.2.6.1 以降が必要です</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 互換性</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID モード</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>マージモード（既定）</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>コピーモード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>内部モード</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>キャプチャーカードの設定のみに従い、ディスプレイの仕様は無視されます。</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>ファームウェア 1.0.1.16 以降が必要です</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>解像度の変更：

HDMI 出力映像の解像度を
お使いのモニターに最適な解像度に調整できます。
使用したいモニターの解像度が
現在の解像度リストにない場合は、
以下の手順で必要な拡張解像度に置き換えて
画面の歪みを防げます。</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>画面サイズ</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 インチ</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 インチ</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 インチ</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 インチ</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 インチ</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 インチ</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 インチ</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 インチ</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 インチ</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 インチ</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 インチ</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 インチ</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 インチ</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 インチ</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 インチ</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>優先解像度</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>デバイスが変更を受け付けませんでした。接続し直してもう一度お試しください。</translation>
    </message>
</context>
</TS>
