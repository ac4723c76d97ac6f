<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WidgetDarreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Informations d’entrée</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vidéo utilisée par</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Réglage de l’image (base)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Réglage de l’image (avancé)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Effet d’exposition</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Anti-scintillement</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Mise au point fixe</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Remise au point</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Débruitage vidéo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Niveau de réduction</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposition du visage</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Grande plage dynamique</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposition automatique :
Ajuste automatiquement l’exposition de la vidéo selon la lumière ambiante.

Exposition manuelle :
Réglez manuellement l’exposition et le gain de la vidéo.

Exposition du visage :
Améliore l’exposition du visage.

Grande plage dynamique :
Renforce automatiquement le contraste selon la lumière ambiante pour une qualité vidéo optimale.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Une fois cette option activée, les réglages sont optimisés.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA et le champ de vision sont désactivés.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Indisponible quand le cadrage IA est activé</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Cadrage IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Lancer la détection</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Suspendre la détection</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Une fois cette option activée, le champ de vision est indisponible et le débruitage est désactivé</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icône de rappel IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Débruitage audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Une fois cette option activée, le cadrage IA est désactivé</translation>
    </message>
</context>
</TS>
