<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo occupée par le programme</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Appareil source vidéo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La détection HDCP est une négociation de sécurité entre deux appareils numériques connectés. Elle réserve le contenu protégé aux appareils autorisés et empêche sa copie ou son utilisation abusive.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo occupée par le programme</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l'appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>État audio actuel de l'appareil</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Supprimer l'audio en double</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si vous entendez l'audio en double en utilisant le multicanal et le chat de groupe, cochez cette option pour le supprimer.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volume d'entrée HDMI/manette</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volume d'entrée HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volume d'entrée de la manette</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Votre source est multicanal. Le volume ne peut pas être réglé.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Type de casque</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Audio HDMI connecté</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Audio HDMI non détecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Casque-micro connecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Casque-micro non détecté</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Manette connectée</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Manette non détectée</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Réglage de la vitesse de transfert USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Vitesse de transfert USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Gbit/s (par défaut)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Réglage multicanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Version de firmware 1.0.8.0 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>La version HDMI doit être réglée sur 2.1/2.0</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Appareil source vidéo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La détection HDCP est une négociation de sécurité entre deux appareils numériques connectés. Elle réserve le contenu protégé aux appareils autorisés et empêche sa copie ou son utilisation abusive.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Réglage VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automatique</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Veuillez consulter la %1</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo occupée par le programme</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Appareil source vidéo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La détection HDCP est une négociation de sécurité entre deux appareils numériques connectés. Elle réserve le contenu protégé aux appareils autorisés et empêche sa copie ou son utilisation abusive.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo occupée par le programme</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Appareil source vidéo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La détection HDCP est une négociation de sécurité entre deux appareils numériques connectés. Elle réserve le contenu protégé aux appareils autorisés et empêche sa copie ou son utilisation abusive.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Réglage VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automatique</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Veuillez consulter la %1</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo occupée par le programme</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l'appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>État audio actuel de l'appareil</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Supprimer l'audio en double</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si vous entendez l'audio en double en utilisant le multicanal et le chat de groupe, cochez cette option pour le supprimer.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volume d'entrée HDMI/manette</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volume d'entrée HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volume d'entrée de la manette</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Votre source est multicanal. Le volume ne peut pas être réglé.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Type de casque</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Audio HDMI connecté</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Audio HDMI non détecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Casque-micro connecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Casque-micro non détecté</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Manette connectée</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Manette non détectée</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Réglage de la vitesse de transfert USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Vitesse de transfert USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Gbit/s (par défaut)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Gbit/s</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Appareil source vidéo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La détection HDCP est une négociation de sécurité entre deux appareils numériques connectés. Elle réserve le contenu protégé aux appareils autorisés et empêche sa copie ou son utilisation abusive.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Réglage VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automatique</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Veuillez consulter la %1</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d'entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo occupée par le programme</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Réglage multicanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Version de firmware 1.1.2.0 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Version de firmware 1.161.2.0 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Appareil source vidéo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (par défaut)</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activer (recommandé)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Désactiver (recommandé)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Veuillez désactiver HDCP dans les paramètres de votre PS5/PS4. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d'auteur, la vidéo ne s'affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d'auteur, la vidéo ne s'affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La détection HDCP est une négociation de sécurité entre deux appareils numériques connectés. Elle réserve le contenu protégé aux appareils autorisés et empêche sa copie ou son utilisation abusive.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Réglage VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automatique</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Veuillez consulter la %1</translation>
    </message>
</context>
</TS>
