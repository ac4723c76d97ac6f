<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Изменить имя</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Удалить все устройства со старыми именами</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Изменить имя</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Не более 4 символов</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
