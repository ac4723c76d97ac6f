<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Corvane::AssetManager</name>
    <message>
        <source>LAB_JASORN_DEVICE_SETTING</source>
        <translation>Jasorn Settings</translation>
    </message>
</context>
</TS>
