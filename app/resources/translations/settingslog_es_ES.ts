<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WidgetJasornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetLamornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Generación PCIe actual</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Número de carriles PCIe actual</translation>
    </message>
</context>
<context>
    <name>WidgetSitornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Esta acción le ayuda a registrar los errores que se produzcan.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Grabar el error reproducido</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>La grabación ha comenzado... Después de reproducir el problema, vaya a Comentarios, más abajo, para rellenar el formulario y enviarlo.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Cierre todas las aplicaciones, inicie la grabación y vuelva a abrir las aplicaciones para reproducir el problema.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>El puerto de depuración de la tarjeta no apareció, por lo que la grabación no se inició. Vuelva a conectar la tarjeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Acerca de la capturadora</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Versión del controlador</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Versión del controlador</translation>
    </message>
</context>
<context>
    <name>WidgetTevornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema, consulte las preguntas frecuentes para encontrar soluciones.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Información de hardware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Configuración de resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Compatibilidad HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Acerca de la capturadora</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Detalles</translation>
    </message>
</context>
</TS>
