<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WidgetDarreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Bildanpassung (Basis)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Bildanpassung (Erweitert)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Belichtungseffekt</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Flimmerschutz</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Fester Fokus</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Neu fokussieren</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Video-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Gesichtsbelichtung</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Automatische Belichtung:
Passt die Belichtung des Videos automatisch an das Umgebungslicht an.

Manuelle Belichtung:
Belichtung und Verstärkung des Videos von Hand einstellen.

Gesichtsbelichtung:
Optimiert die Belichtung für Gesichter.

Hoher Dynamikumfang:
Verstärkt den Kontrast automatisch passend zum Umgebungslicht für die beste Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Wenn aktiviert, werden die Einstellungen optimal angepasst.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Wenn aktiviert, werden KI-Bildausschnitt und Sichtfeld ausgeschaltet.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Bei aktivem KI-Bildausschnitt nicht verfügbar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>KI-Bildausschnitt</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Erkennung starten</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Erkennung anhalten</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Wenn aktiviert, ist das Sichtfeld gesperrt und der Rauschfilter wird ausgeschaltet</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>KI-Hinweissymbol</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Audio-Rauschfilter</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Wenn aktiviert, wird der KI-Bildausschnitt ausgeschaltet</translation>
    </message>
</context>
</TS>
