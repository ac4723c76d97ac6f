<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WidgetDeviceList</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>Désinstaller tous les appareils aux anciens noms</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_RENAME</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>4 caractères maximum</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
