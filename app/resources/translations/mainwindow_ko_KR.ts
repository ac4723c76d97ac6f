<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Corvane 공식 웹사이트</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>장치가 연결되어 있는지 확인한 후 [감지]를 클릭하거나 [닫기]를 선택해 프로그램을 종료하세요.</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Yadorn의 USB-C1을 컴퓨터에 연결한 후 다시 감지하세요.</translation>
    </message>
</context>
</TS>
