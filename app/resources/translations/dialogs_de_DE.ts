<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Bitte aktualisieren Sie die Firmware auf die neueste Version.</translation>
    </message>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Bitte schließen Sie %1 und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Um diese Einstellung anzuwenden, muss das Gerät oder Corvane Tavrin neu gestartet werden.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Netzwerkverbindungsfehler</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Bitte prüfen Sie das Netzwerkkabel oder die Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>Kein Update erforderlich</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>Sie verwenden bereits die neueste Version.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Update bestätigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>Wenn Sie das Fenster verlassen, werden alle Eingaben gelöscht.</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Daten senden</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Daten werden gesendet...</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Senden abgeschlossen</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Vielen Dank für Ihr Feedback.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>Die Daten konnten wegen eines unbekannten Fehlers nicht gesendet werden.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>offizielle Website</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Bitte aktualisieren Sie die Firmware auf die neueste Version.
Eine neuere Version ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Die Auflösung wurde geladen.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Das Laden ist wegen eines unbekannten Fehlers leider fehlgeschlagen.</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Möchten Sie die Standardeinstellungen des Geräts wiederherstellen?</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>LAB_ALREADY_APPLY</source>
        <translation>Die neuen Einstellungen wurden auf das Gerät übertragen.</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Die Einstellungen wurden geändert.</translation>
    </message>
    <message>
        <source>LAB_SAVE_SETTING</source>
        <translation>Es gibt ungespeicherte Änderungen. Änderungen speichern?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP</source>
        <translation>Bitte starten Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Sind Sie einverstanden?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>Wenn die Smartphone-/Tablet-Auflösung aktiviert ist, wechselt das System automatisch zu „Intern“ und „HDMI 2.0“.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Prüfung läuft..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Smartphone-/Tablet-Auflösung wird geprüft (etwa 1–2 Minuten)

Findet der Automatikmodus keine passende Auflösung, wechseln Sie in den manuellen Modus und wählen Sie die Auflösung selbst.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Wichtig: Ruhemodus am Smartphone / Tablet verhindern.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Wechsel zur Smartphone-/Tablet-Auflösung (etwa 25–30 Sekunden)</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Bitte prüfen Sie, ob der Bildschirm des Smartphones / Tablets eingeschaltet ist, oder entsperren Sie das Gerät erneut.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>Keine passende Auflösung gefunden. Standard wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Aktivierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Schließen Sie diese Seite und stellen Sie es erneut ein</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Kompatibilität anpassen:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Wird mit der Standard-HDMI-Einstellung nicht richtig angezeigt, wechseln Sie die Version für eine bessere Kompatibilität.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Maximale Auflösung je HDMI-Version:</translation>
    </message>
</context>
<context>
    <name>DlgHdcpInfo</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung (der HDCP-Handshake) ist eine Sicherheitsauthentifizierung zwischen zwei digitalen Geräten. Sie stellt sicher, dass geschützte Inhalte nur zwischen autorisierten Geräten übertragen werden.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO_DETAIL</source>
        <translation>Schlägt die HDCP-Erkennung fehl, kommt keine sichere Verbindung zustande: Geschützte Inhalte werden eventuell nicht wiedergegeben, oder das Bild bleibt schwarz.</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Über die Capture-Karte</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Status &amp; technische Daten</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Aktuelle PCIe-Generation</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Aktuelle Anzahl der PCIe-Lanes</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Bitte stellen Sie sicher, dass das Gerät angeschlossen ist, und klicken Sie dann auf [Erkennen], oder wählen Sie [Schließen], um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_ONE</source>
        <translation>Der Yadorn kann jeweils nur mit einem Gerät verbunden sein. Bitte entfernen Sie das Gerät, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Willkommen bei Tavrin</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Hinweis zum Support-Ende der Software</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Die folgenden Softwareprodukte werden eingestellt. Das gilt für die Mac- und die Windows-Versionen:
&lt;br&gt;● Oskuro
&lt;br&gt;● Telvaro
&lt;br&gt;● Yorrel

&lt;br&gt;&lt;br&gt;Ab Februar 2025 erhalten diese Versionen nur noch Wartungsupdates (keine neuen Funktionen). Nach August 2025 endet jeglicher Support.

&lt;br&gt;&lt;br&gt;Bitte wechseln Sie zu Ostrelle, unserer All-in-one-Streaminglösung. Weitere Informationen finden Sie auf der Ostrelle-Website.</translation>
    </message>
    <message>
        <source>LAB_Zosk_OFFICIAL</source>
        <translation>Ostrelle-Website</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Warten Sie nach dem Entfernen des Geräts etwa 10–15 Sekunden, bevor Sie auf „Weiter“ klicken.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Klicken Sie unten auf „Gerät deinstallieren“ und erlauben Sie der „Benutzerkontensteuerung“, fortzufahren.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Gerät deinstallieren</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Schließen Sie das Gerät erneut an, um die Umbenennung abzuschließen.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>Warten Sie nach dem Entfernen des Geräts etwa 10 Sekunden, bevor Sie es wieder anschließen.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Gerät erfolgreich deinstalliert</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Deinstallation des Geräts fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DlgDeviceDeleteTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Warten Sie nach dem Entfernen des Geräts etwa 10–15 Sekunden, bevor Sie auf „Weiter“ klicken.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Klicken Sie unten auf „Gerät deinstallieren“ und erlauben Sie der „Benutzerkontensteuerung“, fortzufahren.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Gerät deinstallieren</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Schließen Sie das Gerät erneut an, um die Umbenennung abzuschließen.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>Warten Sie nach dem Entfernen des Geräts etwa 10 Sekunden, bevor Sie es wieder anschließen.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Gerät erfolgreich deinstalliert</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Deinstallation des Geräts fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DlgOpenFailedMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>LAB_OPEN_LINK_FAILED</source>
        <translation>Diese Adresse konnte nicht geöffnet werden, da kein Webbrowser reagiert hat. Sie können sie kopieren und selbst öffnen:</translation>
    </message>
    <message>
        <source>LAB_OPEN_FILE_FAILED</source>
        <translation>Diese Datei konnte nicht geöffnet werden, da keine Anwendung reagiert hat. Sie finden sie hier:</translation>
    </message>
    <message>
        <source>LAB_SHOW_FILE_FAILED</source>
        <translation>Diese Datei konnte nicht im Dateimanager angezeigt werden. Sie finden sie hier:</translation>
    </message>
</context>
</TS>
