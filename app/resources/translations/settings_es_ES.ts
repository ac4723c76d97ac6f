<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WidgetNevornSettings</name>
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
</context>
<context>
    <name>WidgetMedornG2Settings</name>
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
</context>
<context>
    <name>WidgetBelornSettings</name>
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
</context>
<context>
    <name>WidgetLodaskSettings</name>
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
</context>
<context>
    <name>WidgetHilornSettings</name>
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
</context>
<context>
    <name>WidgetHoleskSettings</name>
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
</context>
<context>
    <name>WidgetFeneskSettings</name>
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
</context>
<context>
    <name>WidgetVarondG2Settings</name>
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
</context>
<context>
    <name>WidgetDarreskSettings</name>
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
</context>
<context>
    <name>WidgetBoleskSettings</name>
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
</context>
<context>
    <name>WidgetDarreskRSettings</name>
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
</context>
<context>
    <name>WidgetDarreskLSettings</name>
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
</context>
<context>
    <name>WidgetMirreskSettings</name>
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
</context>
<context>
    <name>WidgetVarondSettings</name>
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
</context>
<context>
    <name>WidgetTisondSettings</name>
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
</context>
<context>
    <name>WidgetDavornPROSettings</name>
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
</context>
<context>
    <name>WidgetDavornSettings</name>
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
</context>
</TS>
