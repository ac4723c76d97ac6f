<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Restant :</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Confirmation de mise à jour</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Une nouvelle version est disponible. Voulez-vous effectuer la mise à jour ?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>Une fois le téléchargement terminé, Corvane Tavrin se fermera automatiquement pour lancer l’installation.</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Suggestion de fonctionnalité</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Détails du problème</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>Quel problème avez-vous rencontré et quelles actions effectuiez-vous à ce moment-là ?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Vos suggestions d’amélioration et autres commentaires sont les bienvenus.</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Fichier de rapport d’erreur joint</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Ajout du rapport d’erreur… %1%</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Envoyer les informations système (aucune donnée personnelle)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Envoyer les informations système et le rapport d’erreur (aucune donnée personnelle)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_ZOSK_VER</source>
        <translation>Ostrelle</translation>
    </message>
    <message>
        <source>LAB_ZOSKPLUG_VER</source>
        <translation>Ostrelle PLUG</translation>
    </message>
    <message>
        <source>LAB_OBS_PLUGIN_MSG</source>
        <translation>(plugin OBS Studio)</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Mises à jour</translation>
    </message>
</context>
</TS>
