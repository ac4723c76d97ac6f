<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Actualice el firmware a la versión más reciente.</translation>
    </message>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Cierre %1 e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Para aplicar esta configuración es necesario reiniciar el dispositivo o Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Error de conexión de red</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Compruebe la conexión del cable de red o la configuración de red.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>No es necesario actualizar</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>Ya tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Esperando...</translation>
    </message>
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
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>Al salir se borrarán todos los datos.</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Enviar datos</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Enviando datos...</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Envío completado</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Gracias por sus comentarios.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Error en el envío</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>El envío de datos falló debido a un error desconocido.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>sitio web oficial</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Actualice el firmware a la versión más reciente.
Hay una versión más nueva disponible. ¿Desea actualizar ahora?</translation>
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
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>La resolución se cargó correctamente.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>Lo sentimos, no se pudo cargar debido a un error desconocido.</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>¿Desea restaurar la configuración predeterminada del dispositivo?</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>LAB_ALREADY_APPLY</source>
        <translation>La nueva configuración se ha aplicado al dispositivo.</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>La configuración ha cambiado.</translation>
    </message>
    <message>
        <source>LAB_SAVE_SETTING</source>
        <translation>Hay cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP</source>
        <translation>Reinicie el programa.</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>¿Está de acuerdo?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>Al activar la resolución para móvil/tableta, el sistema cambiará automáticamente a «Modo interno» y «HDMI 2.0».</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Comprobando..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Comprobando la resolución del móvil / tableta (aprox. 1–2 minutos)

Si «Detección automática» no encuentra una resolución adecuada, cambie a «Manual» y elija la resolución usted mismo.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Importante: evite que el móvil / la tableta entre en modo de suspensión.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Cambiando a la resolución de móvil/tableta (aprox. 25–30 segundos)</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Compruebe si la pantalla del móvil / tableta está encendida o desbloquee de nuevo el dispositivo.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>No se encontró ninguna resolución adecuada. Se restaurará la predeterminada.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Error de activación</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Cierre esta página y vuelva a configurarlo</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Ajuste de compatibilidad:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Si la configuración HDMI predeterminada no se muestra correctamente, pruebe a cambiar de versión para mejorar la compatibilidad.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Resolución máxima admitida por cada versión de HDMI:</translation>
    </message>
</context>
<context>
    <name>DlgHdcpInfo</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>La detección HDCP (el protocolo de enlace HDCP) es una autenticación de seguridad entre dos dispositivos digitales. Garantiza que el contenido protegido solo se transmita entre dispositivos autorizados.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO_DETAIL</source>
        <translation>Si la detección HDCP falla, no se establece una conexión segura: es posible que el contenido protegido no se reproduzca o que la pantalla quede en negro.</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>Acerca de la capturadora</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Estado y especificaciones</translation>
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
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Asegúrese de que el dispositivo esté conectado y haga clic en [Detectar], o elija [Cerrar] para salir del programa.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>No se detectó ningún dispositivo</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_ONE</source>
        <translation>El Yadorn solo puede conectarse a un dispositivo a la vez. Retire el dispositivo antes de continuar.</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Bienvenido a Tavrin</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Tavrin.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Aviso de fin de servicio del software</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Los siguientes productos de software dejarán de estar disponibles. Esto se aplica a las versiones para Mac y Windows:
&lt;br&gt;● Oskuro
&lt;br&gt;● Telvaro
&lt;br&gt;● Yorrel

&lt;br&gt;&lt;br&gt;A partir de febrero de 2025, estas versiones solo recibirán actualizaciones de mantenimiento (sin nuevas funciones). Todo el soporte finalizará después de agosto de 2025.

&lt;br&gt;&lt;br&gt;Cámbiese a Ostrelle, nuestra solución de streaming todo en uno. Visite el sitio web de Ostrelle para obtener más información.</translation>
    </message>
    <message>
        <source>LAB_Zosk_OFFICIAL</source>
        <translation>Sitio web de Ostrelle</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Asistente de configuración</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Después de retirar el dispositivo, espere unos 10–15 segundos antes de hacer clic en «Siguiente».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Haga clic en «Desinstalar dispositivo» abajo y permita que «Control de cuentas de usuario» continúe.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Desinstalar dispositivo</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Vuelva a conectar el dispositivo para completar el cambio de nombre.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>Después de retirar el dispositivo, espere unos 10 segundos antes de volver a conectarlo.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Dispositivo desinstalado correctamente</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Error al desinstalar el dispositivo</translation>
    </message>
</context>
<context>
    <name>DlgDeviceDeleteTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Asistente de configuración</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>Después de retirar el dispositivo, espere unos 10–15 segundos antes de hacer clic en «Siguiente».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Haga clic en «Desinstalar dispositivo» abajo y permita que «Control de cuentas de usuario» continúe.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Desinstalar dispositivo</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Vuelva a conectar el dispositivo para completar el cambio de nombre.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>Después de retirar el dispositivo, espere unos 10 segundos antes de volver a conectarlo.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Dispositivo desinstalado correctamente</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Error al desinstalar el dispositivo</translation>
    </message>
</context>
<context>
    <name>DlgOpenFailedMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>LAB_OPEN_LINK_FAILED</source>
        <translation>No se pudo abrir esta dirección porque ningún navegador web respondió. Puede copiarla y abrirla usted mismo:</translation>
    </message>
    <message>
        <source>LAB_OPEN_FILE_FAILED</source>
        <translation>No se pudo abrir este archivo porque ninguna aplicación respondió. Lo encontrará aquí:</translation>
    </message>
    <message>
        <source>LAB_SHOW_FILE_FAILED</source>
        <translation>No se pudo mostrar este archivo en un administrador de archivos. Lo encontrará aquí:</translation>
    </message>
</context>
</TS>
