<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección de HDCP es un protocolo de seguridad entre dos dispositivos digitales conectados. Mantiene el contenido protegido entre dispositivos autorizados e impide que se copie o se use indebidamente.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Configuración de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Estado de audio actual</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Quitar audio duplicado</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si al usar multicanal y el chat de grupo oye el audio duplicado, marque esta opción para eliminarlo.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volumen de entrada HDMI/mando</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volumen de entrada HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volumen de entrada del mando</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>La fuente es multicanal. No se puede ajustar el volumen.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Tipo de auriculares</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Audio HDMI conectado</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>No se detecta audio HDMI</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Auriculares con micrófono conectados</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>No se detectan auriculares con micrófono</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Mando conectado</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>No se detecta el mando</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Ajuste de la velocidad de transferencia USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Velocidad de transferencia USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Gbps (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Gbps</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Configuración multicanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Se requiere la versión de firmware 1.0.8.0 o superior</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>Para usarlo, la versión HDMI debe ser 2.1/2.0</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección de HDCP es un protocolo de seguridad entre dos dispositivos digitales conectados. Mantiene el contenido protegido entre dispositivos autorizados e impide que se copie o se use indebidamente.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Ajuste de VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automático</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Consulte las %1</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección de HDCP es un protocolo de seguridad entre dos dispositivos digitales conectados. Mantiene el contenido protegido entre dispositivos autorizados e impide que se copie o se use indebidamente.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección de HDCP es un protocolo de seguridad entre dos dispositivos digitales conectados. Mantiene el contenido protegido entre dispositivos autorizados e impide que se copie o se use indebidamente.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Ajuste de VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automático</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Consulte las %1</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Configuración de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Estado de audio actual</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Quitar audio duplicado</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Si al usar multicanal y el chat de grupo oye el audio duplicado, marque esta opción para eliminarlo.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Volumen de entrada HDMI/mando</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Volumen de entrada HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Volumen de entrada del mando</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>La fuente es multicanal. No se puede ajustar el volumen.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Tipo de auriculares</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Audio HDMI conectado</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>No se detecta audio HDMI</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Auriculares con micrófono conectados</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>No se detectan auriculares con micrófono</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Mando conectado</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>No se detecta el mando</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Ajuste de la velocidad de transferencia USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Velocidad de transferencia USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Gbps (predeterminado)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Gbps</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección de HDCP es un protocolo de seguridad entre dos dispositivos digitales conectados. Mantiene el contenido protegido entre dispositivos autorizados e impide que se copie o se use indebidamente.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Ajuste de VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automático</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Consulte las %1</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Configuración multicanal</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Se requiere la versión de firmware 1.1.2.0 o superior</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Se requiere la versión de firmware 1.161.2.0 o superior</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección de HDCP es un protocolo de seguridad entre dos dispositivos digitales conectados. Mantiene el contenido protegido entre dispositivos autorizados e impide que se copie o se use indebidamente.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Ajuste de VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automático</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Consulte las %1</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Ajuste de VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>VRR automático</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>Consulte las %1</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPRODevInfo</name>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Configuración de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Configuración de la tarjeta SD</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Formato de compresión</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Esta configuración también se aplicará a la calidad de imagen en Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Configuración de imagen</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Esta configuración también se aplicará a la calidad de imagen en Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Configuración de la tarjeta SD</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Esta configuración también se aplicará a la calidad de imagen en Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Volver a detectar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Dispositivo de origen de vídeo/audio</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (predeterminado)</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Activar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Desactivar (recomendado)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Desactive HDCP en la configuración de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Se recomienda desactivar el interruptor de detección de HDCP de abajo. Si la fuente está protegida por derechos de autor, el vídeo no se mostrará. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Se recomienda cerrar las aplicaciones protegidas por derechos de autor (p. ej., Netflix, Hulu) en la Xbox o la Switch, reiniciar y volver a activar la detección de HDCP. Si el problema continúa, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Si la señal de origen está protegida por derechos de autor, el vídeo no se mostrará. Para más detalles, consulte %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Detección de HDCP (protocolo de enlace)» es un proceso de autenticación de seguridad que se produce al conectar dos dispositivos digitales (como un reproductor y una pantalla). Garantiza que el contenido digital transmitido esté protegido y solo se transfiera entre dispositivos autorizados, lo que impide copias y usos no autorizados.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Configuración del modo de fuente</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Modo de fuente</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Todas las salidas USB se asignan a HDMI-A</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Todas las salidas USB se asignan a HDMI-B</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>La salida USB C1-1 / C2-1 se asigna a HDMI-A
La salida USB C1-2 / C2-2 se asigna a HDMI-B</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Cierre la fuente que lo está usando antes de continuar.</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Recomendaciones:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Si tiene dudas sobre la velocidad de la prueba, compruebe los siguientes métodos para mejorar el rendimiento:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. Conecte el dispositivo a USB 3.2 Gen2 ≥ 10 Gbps.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Asegúrese de que el firmware esté actualizado.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Si el rendimiento sigue bajo, mejore el hardware del equipo.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Formatos compatibles</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Resultados de la prueba simultánea de USB C1-1 y C1-2</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>La tabla muestra qué resoluciones de vídeo se pueden grabar: los círculos indican compatibles, los guiones no compatibles y la X ancho de banda insuficiente.</translation>
    </message>
</context>
</TS>
