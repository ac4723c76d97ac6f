<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>CORVANE_OFFICIAL_WEBSITE</source>
        <translation>Site officiel de Corvane</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Vérifiez que l’appareil est connecté, puis cliquez sur [Détecter], ou choisissez [Fermer] pour quitter le programme.</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_PLUGIN_C2</source>
        <translation>Veuillez connecter le port USB-C1 du Yadorn à l’ordinateur, puis relancer la détection.</translation>
    </message>
</context>
</TS>
