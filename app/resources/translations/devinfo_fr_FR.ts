<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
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
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l’appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>État audio actuel de l’appareil</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Retirer l’audio doublé</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si vous entendez l’audio en double en utilisant le multicanal et le chat de groupe, cochez cette option pour le supprimer.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volume d’entrée HDMI/manette</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volume d’entrée HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volume d’entrée de la manette</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Votre source est multicanale. Le volume ne peut pas être réglé.</translation>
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
        <translation>Version du firmware 1.0.8.0 ou ultérieure requise</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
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
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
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
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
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
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l’appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>État audio actuel de l’appareil</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Retirer l’audio doublé</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si vous entendez l’audio en double en utilisant le multicanal et le chat de groupe, cochez cette option pour le supprimer.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volume d’entrée HDMI/manette</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volume d’entrée HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volume d’entrée de la manette</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Votre source est multicanale. Le volume ne peut pas être réglé.</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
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
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Version du firmware 1.1.2.0 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Version du firmware 1.161.2.0 ou ultérieure requise</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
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
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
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
    <name>WidgetDavornPRODevInfo</name>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l’appareil</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Paramètres de la carte SD</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Format de compression</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Qualité d’image</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Ces paramètres s’appliqueront également à la qualité d’image dans Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Paramètres d’affichage</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Qualité d’image</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Ces paramètres s’appliqueront également à la qualité d’image dans Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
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
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Paramètres de la carte SD</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Qualité d’image</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Ces paramètres s’appliqueront également à la qualité d’image dans Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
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
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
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
        <translation>Il est recommandé de désactiver le commutateur de détection HDCP ci-dessous. Si la source est protégée par des droits d’auteur, la vidéo ne s’affichera pas. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Il est recommandé de fermer les applications protégées (par ex. Netflix, Hulu) sur la Xbox ou la Switch, puis de redémarrer et de réactiver la détection HDCP. Si le problème persiste, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si le signal source est protégé par des droits d’auteur, la vidéo ne s’affichera pas. Pour en savoir plus, consultez %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>« Détection HDCP (négociation) » est un processus d’authentification de sécurité qui a lieu lors de la connexion de deux appareils numériques (par exemple un lecteur et un écran). Il garantit que le contenu numérique transmis est protégé et ne circule qu’entre des appareils autorisés, empêchant toute copie ou utilisation non autorisée.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Paramètres du mode source</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Mode source</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Toutes les sorties USB sont associées à HDMI-A</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Toutes les sorties USB sont associées à HDMI-B</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>La sortie USB C1-1 / C2-1 est associée à HDMI-A
La sortie USB C1-2 / C2-2 est associée à HDMI-B</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Veuillez fermer la source qui l’occupe avant de continuer.</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Recommandations :</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Si le débit mesuré vous semble douteux, voici comment améliorer les performances :</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. Branchez l’appareil sur un port USB 3.2 Gen2 ≥ 10 Gbit/s.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Assurez-vous que le firmware est à jour.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Si les performances restent faibles, mettez à niveau l’ordinateur.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Formats pris en charge</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Résultats du test simultané de USB C1-1 et C1-2</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>Le tableau indique les résolutions vidéo enregistrables : un cercle signifie prise en charge, un tiret non prise en charge et X bande passante insuffisante.</translation>
    </message>
</context>
</TS>
