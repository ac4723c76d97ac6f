<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>이름 편집</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>이전 이름의 모든 장치 제거</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>이름 편집</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>최대 4자</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
