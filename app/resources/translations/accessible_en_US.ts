<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Previous</translation>
    </message>
</context>
</TS>
