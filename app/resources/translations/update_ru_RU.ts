<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>с</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>Подтверждение обновления</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>Доступна новая версия. Обновить?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>После завершения загрузки Corvane Tavrin будет автоматически закрыт для установки.</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>Предложение функции</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>Название продукта</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>Описание проблемы</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>С какой проблемой вы столкнулись и какие действия выполняли в тот момент?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>Мы будем рады вашим предложениям по улучшению функций и другим отзывам.</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>Файл отчёта об ошибках прикреплён</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>Прикрепление отчёта об ошибках… %1%</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>Отправить сведения о системе (без личных данных)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>Отправить сведения о системе и отчёт об ошибках (без личных данных)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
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
        <translation>(плагин OBS Studio)</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
</context>
</TS>
