<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Offizielle Corvane-Website</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Bitte stellen Sie sicher, dass das Gerät angeschlossen ist, und klicken Sie dann auf [Erkennen], oder wählen Sie [Schließen], um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Bitte schließen Sie den USB-C1-Anschluss des Yadorn an den Computer an und starten Sie die Erkennung erneut.</translation>
    </message>
</context>
</TS>
