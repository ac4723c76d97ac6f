<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Desinstalar todos los dispositivos con nombres antiguos</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>Hasta 4 caracteres</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
