<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Resolución móvil / tableta</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Solo disponible en modo interno y HDMI 2.0

Esta función puede activarse cuando la fuente de vídeo es un móvil o una tableta</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Para dispositivos Apple se recomienda 1080P@120Hz. Una resolución no compatible puede reiniciar el dispositivo.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Comprobando..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>Falta el archivo EDID de este modo. Vuelva a instalar Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Modo combinado</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Modo interno (predeterminado)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>No se pudo guardar el EDID. El archivo elegido no se ha modificado.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Este archivo no es válido para el dispositivo: su tamaño no coincide con su EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Este archivo no es un EDID: falta la cabecera.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Este archivo EDID está dañado: una suma de verificación no coincide.</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>No se pudo guardar el EDID. El archivo elegido no se ha modificado.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Este archivo no es válido para el dispositivo: su tamaño no coincide con su EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Este archivo no es un EDID: falta la cabecera.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Este archivo EDID está dañado: una suma de verificación no coincide.</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Versión HDMI</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>No se pudo guardar el EDID. El archivo elegido no se ha modificado.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Este archivo no es válido para el dispositivo: su tamaño no coincide con su EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Este archivo no es un EDID: falta la cabecera.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Este archivo EDID está dañado: una suma de verificación no coincide.</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>No se pudo guardar el EDID. El archivo elegido no se ha modificado.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Este archivo no es válido para el dispositivo: su tamaño no coincide con su EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Este archivo no es un EDID: falta la cabecera.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Este archivo EDID está dañado: una suma de verificación no coincide.</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Resolución extendida</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Resoluciones extendidas activas</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Resoluciones extendidas sustituibles</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Añadir resolución y frecuencia de %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Paso 1: Seleccione a la izquierda una resolución que no use y elija a la derecha la que desea añadir.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Archivos BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Paso 2: Pulse [Permutar] para sustituir y luego [Aplicar] para confirmar la nueva resolución.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Permutar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>Según la configuración del televisor o monitor; se ignora la configuración de la capturadora.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>No se pudo guardar el EDID. El archivo elegido no se ha modificado.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Este archivo no es válido para el dispositivo: su tamaño no coincide con su EDID.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Este archivo no es un EDID: falta la cabecera.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Este archivo EDID está dañado: una suma de verificación no coincide.</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>Se requiere la versión de firmware 1.2.6.1 o superior</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Modo EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Modo combinado (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Modo copia</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Modo interno</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Solo según la configuración de la capturadora; se ignoran las especificaciones de la pantalla.</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>Se requiere la versión de firmware 1.0.1.16 o superior</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Cambiar resolución</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Cambiar resolución:

Puede ajustar la resolución de salida HDMI a
la resolución óptima de su monitor.
Si la resolución del monitor que desea usar
no está en la lista de resoluciones actual,
siga los pasos siguientes para sustituir la resolución
extendida que necesita y evitar que la imagen se deforme.</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22 pulgadas</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23 pulgadas</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24 pulgadas</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25 pulgadas</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27 pulgadas</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28 pulgadas</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29 pulgadas</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32 pulgadas</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34 pulgadas</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39 pulgadas</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42 pulgadas</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46 pulgadas</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48 pulgadas</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55 pulgadas</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64 pulgadas</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Resolución preferida</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>El dispositivo no aceptó el cambio. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
