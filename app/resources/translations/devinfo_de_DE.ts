<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung ist ein Sicherheits-Handshake zwischen zwei verbundenen digitalen Geräten. Sie hält geschützte Inhalte zwischen autorisierten Geräten und verhindert, dass sie kopiert oder missbraucht werden.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Andere Anwendungen</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Audioeinstellungen des Geräts</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Audiostatus des Geräts</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Dopplung entfernen</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Wenn Sie bei Mehrkanalton und Party-Chat doppeltes Audio hören, aktivieren Sie diese Option, um es zu entfernen.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI-/Controller-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Controller-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Mehrkanalquelle: Lautstärke nicht einstellbar.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Kopfhörertyp</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI-Audio verbunden</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI-Audio nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset verbunden</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Headset nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller verbunden</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Controller nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Anpassung der USB-Übertragungsrate</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB-Übertragungsrate</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Gbit/s (Standard)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Mehrkanal-Einstellung</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Mehrkanal</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Firmware-Version 1.0.8.0 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>Zur Nutzung muss die HDMI-Version auf 2.1/2.0 stehen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung ist ein Sicherheits-Handshake zwischen zwei verbundenen digitalen Geräten. Sie hält geschützte Inhalte zwischen autorisierten Geräten und verhindert, dass sie kopiert oder missbraucht werden.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR-Anpassung</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatisches VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Weitere Informationen: %1</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung ist ein Sicherheits-Handshake zwischen zwei verbundenen digitalen Geräten. Sie hält geschützte Inhalte zwischen autorisierten Geräten und verhindert, dass sie kopiert oder missbraucht werden.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung ist ein Sicherheits-Handshake zwischen zwei verbundenen digitalen Geräten. Sie hält geschützte Inhalte zwischen autorisierten Geräten und verhindert, dass sie kopiert oder missbraucht werden.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR-Anpassung</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatisches VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Weitere Informationen: %1</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Andere Anwendungen</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Audioeinstellungen des Geräts</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Audiostatus des Geräts</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Dopplung entfernen</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Wenn Sie bei Mehrkanalton und Party-Chat doppeltes Audio hören, aktivieren Sie diese Option, um es zu entfernen.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI-/Controller-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Controller-Eingangslautstärke</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Mehrkanalquelle: Lautstärke nicht einstellbar.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Kopfhörertyp</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI-Audio verbunden</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI-Audio nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset verbunden</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Headset nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller verbunden</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Controller nicht erkannt</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Anpassung der USB-Übertragungsrate</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB-Übertragungsrate</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Gbit/s (Standard)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung ist ein Sicherheits-Handshake zwischen zwei verbundenen digitalen Geräten. Sie hält geschützte Inhalte zwischen autorisierten Geräten und verhindert, dass sie kopiert oder missbraucht werden.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR-Anpassung</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatisches VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Weitere Informationen: %1</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Mehrkanal-Einstellung</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Mehrkanal</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Firmware-Version 1.1.2.0 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Firmware-Version 1.161.2.0 oder höher erforderlich</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Die HDCP-Erkennung ist ein Sicherheits-Handshake zwischen zwei verbundenen digitalen Geräten. Sie hält geschützte Inhalte zwischen autorisierten Geräten und verhindert, dass sie kopiert oder missbraucht werden.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR-Anpassung</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatisches VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Weitere Informationen: %1</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR-Anpassung</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Automatisches VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Weitere Informationen: %1</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPRODevInfo</name>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Audioeinstellungen des Geräts</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD-Karten-Einstellungen</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Komprimierungsformat</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Diese Einstellungen gelten auch für die Bildqualität in Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Diese Einstellungen gelten auch für die Bildqualität in Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD-Karten-Einstellungen</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Diese Einstellungen gelten auch für die Bildqualität in Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Eingangsinformationen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Video-/Audioquelle</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (Standard)</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Aktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Deaktivieren (empfohlen)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Bitte schalten Sie HDCP in den Einstellungen Ihrer PS5/PS4 aus. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Es wird empfohlen, den HDCP-Erkennungsschalter unten auszuschalten. Ist die Quelle urheberrechtlich geschützt, wird kein Bild angezeigt. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Es wird empfohlen, urheberrechtlich geschützte Apps (z. B. Netflix, Hulu) auf der Xbox oder Switch zu schließen, neu zu starten und die HDCP-Erkennung wieder zu aktivieren. Besteht das Problem weiterhin, lesen Sie %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Ist Ihr Quellsignal urheberrechtlich geschützt, wird kein Bild angezeigt. Einzelheiten finden Sie unter %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>„HDCP-Erkennung (Handshake)“ ist ein Verfahren zur Sicherheitsauthentifizierung, das beim Verbinden zweier digitaler Geräte (z. B. eines Players und eines Bildschirms) abläuft. Es stellt sicher, dass die übertragenen digitalen Inhalte geschützt sind und nur zwischen autorisierten Geräten übertragen werden, und verhindert so unbefugtes Kopieren und Missbrauch.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Quellmodus-Einstellungen</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Quellmodus</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Alle USB-Ausgänge auf HDMI-A</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Alle USB-Ausgänge auf HDMI-B</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>Ausgang USB C1-1 / C2-1 auf HDMI-A
Ausgang USB C1-2 / C2-2 auf HDMI-B</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Leistungstest</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Video genutzt von</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Bitte schließen Sie die belegende Quelle, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Empfehlungen:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Zweifeln Sie am Messergebnis, können Sie die Leistung so verbessern:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. Schließen Sie das Gerät an USB 3.2 Gen2 ≥ 10 Gbit/s an.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Stellen Sie sicher, dass die Firmware aktuell ist.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Bleibt die Leistung schwach, rüsten Sie Ihren Computer auf.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Unterstützte Formate</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Ergebnisse des gleichzeitigen Tests von USB C1-1 und C1-2</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>Die Tabelle zeigt, welche Videoauflösungen aufgenommen werden können: Kreise bedeuten unterstützt, Striche nicht unterstützt und X unzureichende Bandbreite.</translation>
    </message>
</context>
</TS>
