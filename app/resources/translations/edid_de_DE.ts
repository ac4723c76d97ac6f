<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Smartphone/Tablet-Auflösung</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Nur im internen Modus mit HDMI 2.0 verfügbar

Diese Funktion kann genutzt werden, wenn die Videoquelle ein Smartphone oder Tablet ist</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Für Apple-Geräte wird 1080P@120Hz empfohlen. Eine nicht unterstützte Auflösung kann einen Neustart des Geräts auslösen.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Prüfung läuft..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>Die EDID-Datei dieses Modus fehlt. Bitte Corvane Tavrin neu installieren.</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Intern (Standard)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Die EDID konnte nicht gespeichert werden. Die gewählte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Diese Datei passt nicht zum Gerät: Ihre Größe weicht von der EDID des Geräts ab.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Diese Datei ist keine EDID: Der Dateikopf fehlt.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Diese EDID-Datei ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Die EDID konnte nicht gespeichert werden. Die gewählte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Diese Datei passt nicht zum Gerät: Ihre Größe weicht von der EDID des Geräts ab.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Diese Datei ist keine EDID: Der Dateikopf fehlt.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Diese EDID-Datei ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI-Version</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Die EDID konnte nicht gespeichert werden. Die gewählte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Diese Datei passt nicht zum Gerät: Ihre Größe weicht von der EDID des Geräts ab.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Diese Datei ist keine EDID: Der Dateikopf fehlt.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Diese EDID-Datei ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Die EDID konnte nicht gespeichert werden. Die gewählte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Diese Datei passt nicht zum Gerät: Ihre Größe weicht von der EDID des Geräts ab.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Diese Datei ist keine EDID: Der Dateikopf fehlt.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Diese EDID-Datei ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Erweiterte Auflösung</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Aktive erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Austauschbare erweiterte Auflösungen</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1-Auflösung und Bildwiederholrate hinzufügen:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Schritt 1: Links eine nicht benötigte Auflösung wählen und rechts die gewünschte Auflösung auswählen.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Schritt 2: Auf [Tauschen] klicken und die neue Auflösung mit [Anwenden] bestätigen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Richtet sich nach den Einstellungen von Fernseher oder Monitor; die Einstellungen der Capture-Karte werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Die EDID konnte nicht gespeichert werden. Die gewählte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Diese Datei passt nicht zum Gerät: Ihre Größe weicht von der EDID des Geräts ab.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Diese Datei ist keine EDID: Der Dateikopf fehlt.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Diese EDID-Datei ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>Firmware-Version 1.2.6.1 oder höher erforderlich</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID-Modus</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Zusammenführen (Standard)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Nur die Einstellungen der Capture-Karte zählen; die Daten des Bildschirms werden ignoriert.</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>Firmware-Version 1.0.1.16 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Auflösung ändern:

Sie können die Auflösung des HDMI-Ausgangs an
die optimale Auflösung Ihres Monitors anpassen.
Fehlt die Auflösung Ihres Monitors in der
aktuell verwendeten Liste, können Sie mit den
folgenden Schritten die benötigte erweiterte
Auflösung einsetzen, damit das Bild nicht verzerrt wird.</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 Zoll</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 Zoll</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 Zoll</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 Zoll</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 Zoll</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 Zoll</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 Zoll</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 Zoll</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 Zoll</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 Zoll</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 Zoll</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 Zoll</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 Zoll</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 Zoll</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 Zoll</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Bevorzugte Auflösung</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Das Gerät hat die Änderung nicht übernommen. Bitte neu verbinden und erneut versuchen.</translation>
    </message>
</context>
</TS>
