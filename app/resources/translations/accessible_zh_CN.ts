<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>上一个</translation>
    </message>
</context>
</TS>
