<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WidgetJasornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetLamornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Geräteinformationen</translation>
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
    <name>WidgetSitornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Damit können Sie auftretende Fehler aufzeichnen.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Reproduzierten Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Die Aufzeichnung läuft … Nachdem Sie das Problem reproduziert haben, füllen Sie bitte unten unter „Feedback“ das Formular aus und senden es ab.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Bitte schließen Sie alle Apps, starten Sie dann die Aufzeichnung und öffnen Sie die Apps erneut, um das Problem zu reproduzieren.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Der Debug-Anschluss der Karte ist nicht erschienen, daher wurde die Aufzeichnung nicht gestartet. Bitte schließen Sie die Karte erneut an und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Über die Capture-Karte</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Treiberversion</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Treiberversion</translation>
    </message>
</context>
<context>
    <name>WidgetTevornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn Sie auf Probleme stoßen, finden Sie Lösungen in den häufig gestellten Fragen (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzererfahrung</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Anonyme Nutzungsdaten teilen, um Tavrin zu verbessern.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Hardwareinformationen</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Auflösungseinstellungen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI-Kompatibilität</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Über die Capture-Karte</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Details</translation>
    </message>
</context>
</TS>
