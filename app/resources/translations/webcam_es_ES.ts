<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WidgetDarreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Información de entrada</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Vídeo en uso por</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Ajuste de imagen (básico)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Ajuste de imagen (avanzado)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Efecto de exposición</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Antiparpadeo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Enfoque fijo</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Reenfocar</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Reducir ruido de vídeo</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Nivel de reducción</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Exposición facial</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Exposición automática:
Ajusta automáticamente la exposición del vídeo según la luz ambiental.

Exposición manual:
Ajuste manualmente la exposición y la ganancia del vídeo.

Exposición facial:
Mejora la exposición del rostro.

Alto rango dinámico:
Realza automáticamente el contraste según la luz ambiental para obtener la mejor calidad de vídeo.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>Al activarlo, se optimizará la configuración.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>Al activarlo, se desactivarán el encuadre IA y el campo de visión.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>No disponible con el encuadre IA activado</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>Encuadre IA</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Iniciar detección</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Pausar detección</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>Al activarlo, se desactiva el campo de visión y la reducción de ruido</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Icono de aviso IA</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Reducir ruido de audio</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>Al activarlo, se desactivará el encuadre IA</translation>
    </message>
</context>
</TS>
