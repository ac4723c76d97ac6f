<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Corvane Official Website</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Please make sure the device is connected, then click [Detect], or choose [Close] to exit the program.</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Please connect the Yadorn USB-C1 to the computer and re-detect.</translation>
    </message>
</context>
</TS>
