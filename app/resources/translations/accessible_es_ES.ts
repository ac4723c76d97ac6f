<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Anterior</translation>
    </message>
</context>
</TS>
