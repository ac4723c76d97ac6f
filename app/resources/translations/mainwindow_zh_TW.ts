<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Corvane 官方網站</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>請確認裝置已連接，然後按一下 [偵測]，或選擇 [關閉] 以結束程式。</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>請將 Yadorn 的 USB-C1 連接至電腦，然後重新偵測。</translation>
    </message>
</context>
</TS>
