<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Официальный сайт Corvane</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Убедитесь, что устройство подключено, и нажмите [Найти] или выберите [Закрыть], чтобы выйти из программы.</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Подключите разъём USB-C1 устройства Yadorn к компьютеру и повторите обнаружение.</translation>
    </message>
</context>
</TS>
