<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Sitio web oficial de Corvane</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Asegúrese de que el dispositivo esté conectado y haga clic en [Detectar], o elija [Cerrar] para salir del programa.</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Conecte el USB-C1 del Yadorn al ordenador y vuelva a detectar.</translation>
    </message>
</context>
</TS>
