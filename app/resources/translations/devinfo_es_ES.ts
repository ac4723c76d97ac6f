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
        <translation>Vídeo ocupado por el programa</translation>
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
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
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
        <translation>Vídeo ocupado por el programa</translation>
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
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Ajustes de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Estado de audio actual del dispositivo</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Eliminar audio duplicado</translation>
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
        <translation>Ajuste multicanal</translation>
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
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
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
        <translation>Vídeo ocupado por el programa</translation>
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
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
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
        <translation>Vídeo ocupado por el programa</translation>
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
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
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
        <translation>Vídeo ocupado por el programa</translation>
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
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Ajustes de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Estado de audio actual del dispositivo</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Eliminar audio duplicado</translation>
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
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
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
        <translation>Vídeo ocupado por el programa</translation>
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
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Ajuste multicanal</translation>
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
        <translation>Desactive HDCP en los ajustes de su PS5/PS4. Si el problema continúa, consulte %1.</translation>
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
</TS>
