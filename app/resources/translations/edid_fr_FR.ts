<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Résolution mobile / tablette</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Disponible uniquement en mode interne et en HDMI 2.0

Cette fonction peut être activée lorsque la source vidéo est un téléphone ou une tablette</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Relancer la détection</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>1080P@120Hz est recommandé pour les appareils Apple. Une résolution non prise en charge peut redémarrer l’appareil.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Vérification..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>Le fichier EDID de ce mode est absent. Réinstallez Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Mode fusion</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Mode interne (par défaut)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Impossible d’enregistrer l’EDID. Le fichier choisi n’a pas été modifié.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Ce fichier ne convient pas à l’appareil : sa taille diffère de son EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Ce fichier n’est pas un EDID : l’en-tête est absent.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Ce fichier EDID est endommagé : une somme de contrôle ne correspond pas.</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Impossible d’enregistrer l’EDID. Le fichier choisi n’a pas été modifié.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Ce fichier ne convient pas à l’appareil : sa taille diffère de son EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Ce fichier n’est pas un EDID : l’en-tête est absent.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Ce fichier EDID est endommagé : une somme de contrôle ne correspond pas.</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Version HDMI</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Impossible d’enregistrer l’EDID. Le fichier choisi n’a pas été modifié.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Ce fichier ne convient pas à l’appareil : sa taille diffère de son EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Ce fichier n’est pas un EDID : l’en-tête est absent.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Ce fichier EDID est endommagé : une somme de contrôle ne correspond pas.</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Impossible d’enregistrer l’EDID. Le fichier choisi n’a pas été modifié.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Ce fichier ne convient pas à l’appareil : sa taille diffère de son EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Ce fichier n’est pas un EDID : l’en-tête est absent.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Ce fichier EDID est endommagé : une somme de contrôle ne correspond pas.</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Résolution étendue</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Résolutions étendues actives</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Résolutions étendues remplaçables</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Ajouter une résolution et une fréquence %1 :</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Étape 1 : sélectionnez à gauche une résolution inutilisée, puis à droite celle à ajouter.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Étape 2 : cliquez sur [Échanger] pour remplacer, puis sur [Appliquer] pour confirmer.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Selon les réglages du téléviseur ou du moniteur ; ceux de la carte de capture sont ignorés.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Impossible d’enregistrer l’EDID. Le fichier choisi n’a pas été modifié.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Ce fichier ne convient pas à l’appareil : sa taille diffère de son EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Ce fichier n’est pas un EDID : l’en-tête est absent.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Ce fichier EDID est endommagé : une somme de contrôle ne correspond pas.</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>Version du firmware 1.2.6.1 ou ultérieure requise</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilité HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Mode EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Mode fusion (par défaut)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Mode copie</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Mode interne</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Uniquement selon les réglages de la carte de capture ; les caractéristiques de l’écran sont ignorées.</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>Version du firmware 1.0.1.16 ou ultérieure requise</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Changer la résolution :

Vous pouvez régler la résolution de la sortie HDMI
sur la résolution optimale de votre moniteur.
Si la résolution du moniteur souhaité ne figure pas
dans la liste actuelle des résolutions,
suivez les étapes ci-dessous pour remplacer la résolution
étendue nécessaire et éviter une image déformée.</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pouces</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pouces</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pouces</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pouces</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pouces</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pouces</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pouces</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pouces</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pouces</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pouces</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pouces</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pouces</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pouces</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pouces</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pouces</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Résolution préférée</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>L’appareil n’a pas accepté la modification. Reconnectez-le et réessayez.</translation>
    </message>
</context>
</TS>
