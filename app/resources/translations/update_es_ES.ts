<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Confirmación de actualización</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Hay una nueva versión disponible. ¿Desea actualizar?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Ubicación de guardado</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>Al finalizar la descarga, el sistema cerrará automáticamente Corvane Tavrin para continuar con la instalación.</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Categoría del problema</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Sugerencia de función</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Detalles del problema</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>¿Qué problema encontró y qué pasos realizó en ese momento?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Nos encantaría conocer sus sugerencias para mejorar las funciones u otros comentarios.</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Archivo de informe de errores adjunto</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Adjuntando informe de errores… %1%</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Enviar información del sistema (no incluye datos personales)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Enviar información del sistema e informe de errores (no incluye datos personales)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>(complemento de OBS Studio)</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
</TS>
