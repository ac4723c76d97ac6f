<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_DEVICES</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>LAB_MINIMIZE</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Précédent</translation>
    </message>
</context>
</TS>
