<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>前へ</translation>
    </message>
</context>
</TS>
