<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Corvane 官方网站</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>请确认设备已连接，然后单击 [检测]，或选择 [关闭] 退出程序。</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>请将 Yadorn 的 USB-C1 连接到电脑，然后重新检测。</translation>
    </message>
</context>
</TS>
