<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WidgetNevornSettings</name>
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
</context>
<context>
    <name>WidgetMedornG2Settings</name>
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
</context>
<context>
    <name>WidgetBelornSettings</name>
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
</context>
<context>
    <name>WidgetLodaskSettings</name>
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
</context>
<context>
    <name>WidgetHilornSettings</name>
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
</context>
<context>
    <name>WidgetHoleskSettings</name>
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
</context>
<context>
    <name>WidgetFeneskSettings</name>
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
</context>
<context>
    <name>WidgetVarondG2Settings</name>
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
</context>
<context>
    <name>WidgetDarreskSettings</name>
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
</context>
<context>
    <name>WidgetBoleskSettings</name>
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
</context>
<context>
    <name>WidgetDarreskRSettings</name>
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
</context>
<context>
    <name>WidgetDarreskLSettings</name>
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
</context>
<context>
    <name>WidgetMirreskSettings</name>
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
</context>
<context>
    <name>WidgetVarondSettings</name>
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
</context>
<context>
    <name>WidgetTisondSettings</name>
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
</context>
<context>
    <name>WidgetDavornPROSettings</name>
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
</context>
<context>
    <name>WidgetDavornSettings</name>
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
</context>
</TS>
