<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WidgetJasornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetLamornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Génération PCIe actuelle</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Nombre de voies PCIe actuel</translation>
    </message>
</context>
<context>
    <name>WidgetSitornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Cette action vous aide à enregistrer les erreurs qui se produisent.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Enregistrer l’erreur reproduite</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>L’enregistrement a commencé... Après avoir reproduit le problème, allez dans Commentaires ci-dessous pour remplir le formulaire et l’envoyer.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Fermez toutes les applications, démarrez l’enregistrement, puis rouvrez les applications pour reproduire le problème.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Le port de débogage de la carte n’est pas apparu ; l’enregistrement n’a donc pas démarré. Rebranchez la carte et réessayez.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>À propos de la carte de capture</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Version du pilote</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Version du pilote</translation>
    </message>
</context>
<context>
    <name>WidgetTevornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>En cas de problème, consultez la FAQ pour trouver des solutions.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Informations sur le matériel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Paramètres de résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Version du pilote</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>À propos de la carte de capture</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Détails</translation>
    </message>
</context>
</TS>
