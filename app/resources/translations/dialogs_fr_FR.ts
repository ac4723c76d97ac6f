<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Veuillez mettre à jour le firmware vers la dernière version.</translation>
    </message>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Veuillez fermer %1 et réessayer.</translation>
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
        <translation>Veuillez patienter</translation>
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
        <translation>L’application de ce réglage nécessite de redémarrer l’appareil ou Corvane Tavrin.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Erreur de connexion réseau</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Veuillez vérifier le câble réseau ou les paramètres réseau.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>Aucune mise à jour nécessaire</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>Vous disposez déjà de la dernière version.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Veuillez patienter...</translation>
    </message>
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
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>Toutes les données seront effacées lorsque vous quitterez.</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Envoyer les données</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Envoi des données...</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Merci pour vos commentaires.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Échec de l’envoi</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>L’envoi des données a échoué en raison d’une erreur inconnue.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>site officiel</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Veuillez mettre à jour le firmware vers la dernière version.
Une version plus récente est disponible. Voulez-vous mettre à jour maintenant ?</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Résolution chargée avec succès.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Désolé, le chargement a échoué en raison d’une erreur inconnue.</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Voulez-vous restaurer les réglages par défaut de l’appareil ?</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_ALREADY_APPLY</source>
        <translation>Les nouveaux réglages ont été appliqués à l’appareil.</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Les réglages ont été modifiés.</translation>
    </message>
    <message>
        <source>LAB_SAVE_SETTING</source>
        <translation>Des modifications n’ont pas été enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP</source>
        <translation>Veuillez redémarrer le programme.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Acceptez-vous ?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>Lorsque la résolution mobile/tablette est activée, le système passe automatiquement en « Mode interne » et « HDMI 2.0 ».</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Vérification..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Vérification de la résolution du mobile / de la tablette (environ 1 à 2 minutes)

Si le mode automatique ne trouve aucune résolution adaptée, passez en mode manuel et choisissez vous-même la résolution.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Important : empêchez le mobile / la tablette de passer en veille.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Passage à la résolution mobile/tablette (environ 25 à 30 secondes)</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Vérifiez que l’écran du téléphone / de la tablette est allumé, ou déverrouillez à nouveau l’appareil.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>Aucune résolution correspondante trouvée. Rétablissement de la valeur par défaut.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Échec de l’activation</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Fermez cette page et recommencez le réglage</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Réglage de compatibilité :</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Si le réglage HDMI par défaut ne s’affiche pas correctement, essayez une autre version pour une meilleure compatibilité.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Résolution maximale prise en charge par chaque version HDMI :</translation>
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
        <translation>La détection HDCP (la négociation HDCP) est une authentification de sécurité entre deux appareils numériques. Elle garantit que le contenu protégé ne circule qu’entre des appareils autorisés.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO_DETAIL</source>
        <translation>Si la détection HDCP échoue, aucune connexion sécurisée n’est établie : le contenu protégé peut ne pas être lu, ou l’écran peut rester noir.</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>À propos de la carte de capture</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>État et caractéristiques</translation>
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
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Vérifiez que l’appareil est connecté, puis cliquez sur [Détecter], ou choisissez [Fermer] pour quitter le programme.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>Aucun appareil détecté</translation>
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
        <translation>Le Yadorn ne peut être connecté qu’à un seul appareil à la fois. Veuillez retirer l’appareil avant de continuer.</translation>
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
        <translation>Bienvenue dans Tavrin</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d’amélioration de l’expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J’accepte de partager des données anonymes pour améliorer Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Avis de fin de service des logiciels</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Les logiciels suivants vont être progressivement retirés. Cela concerne les versions Mac et Windows :
&lt;br&gt;● Oskuro
&lt;br&gt;● Telvaro
&lt;br&gt;● Yorrel

&lt;br&gt;&lt;br&gt;À partir de février 2025, ces versions ne recevront plus que des mises à jour de maintenance (aucune nouvelle fonction). Toute assistance cessera après août 2025.

&lt;br&gt;&lt;br&gt;Passez à Ostrelle, notre solution de streaming tout-en-un. Rendez-vous sur le site web d’Ostrelle pour en savoir plus.</translation>
    </message>
    <message>
        <source>LAB_Zosk_OFFICIAL</source>
        <translation>Site web d’Ostrelle</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Après avoir retiré l’appareil, patientez environ 10 à 15 secondes avant de cliquer sur « Suivant ».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Cliquez sur « Désinstaller l’appareil » ci-dessous et autorisez le « Contrôle de compte d’utilisateur » à continuer.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Désinstaller l’appareil</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Reconnectez l’appareil pour terminer le changement de nom.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>Après avoir retiré l’appareil, patientez environ 10 secondes avant de le reconnecter.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Appareil désinstallé avec succès</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Échec de la désinstallation de l’appareil</translation>
    </message>
</context>
<context>
    <name>DlgDeviceDeleteTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Après avoir retiré l’appareil, patientez environ 10 à 15 secondes avant de cliquer sur « Suivant ».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Cliquez sur « Désinstaller l’appareil » ci-dessous et autorisez le « Contrôle de compte d’utilisateur » à continuer.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Désinstaller l’appareil</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Reconnectez l’appareil pour terminer le changement de nom.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>Après avoir retiré l’appareil, patientez environ 10 secondes avant de le reconnecter.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Appareil désinstallé avec succès</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Échec de la désinstallation de l’appareil</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>LAB_OPEN_LINK_FAILED</source>
        <translation>Impossible d’ouvrir cette adresse, car aucun navigateur web n’a répondu. Vous pouvez la copier et l’ouvrir vous-même :</translation>
    </message>
    <message>
        <source>LAB_OPEN_FILE_FAILED</source>
        <translation>Impossible d’ouvrir ce fichier, car aucune application n’a répondu. Il se trouve ici :</translation>
    </message>
    <message>
        <source>LAB_SHOW_FILE_FAILED</source>
        <translation>Impossible d’afficher ce fichier dans un gestionnaire de fichiers. Il se trouve ici :</translation>
    </message>
</context>
</TS>
