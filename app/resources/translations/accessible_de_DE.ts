<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
