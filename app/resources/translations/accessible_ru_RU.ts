<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Назад</translation>
    </message>
</context>
</TS>
