<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>이전</translation>
    </message>
</context>
</TS>
