<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>Обновите прошивку до последней версии.</translation>
    </message>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>Закройте %1 и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Подождите</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>Чтобы применить этот параметр, перезапустите устройство или Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>Ошибка сетевого подключения</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>Проверьте подключение сетевого кабеля или настройки сети.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>Обновление не требуется</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>У вас уже установлена последняя версия.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Ожидание...</translation>
    </message>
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
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>После выхода все данные будут удалены.</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>Отправка данных...</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>Отправка завершена</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>Спасибо за ваш отзыв.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Не удалось отправить</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>Не удалось отправить данные из-за неизвестной ошибки.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>официальный сайт</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>Обновите прошивку до последней версии.
Доступна более новая версия. Обновить сейчас?</translation>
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
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>Разрешение успешно загружено.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>К сожалению, загрузка не удалась из-за неизвестной ошибки.</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>Восстановить настройки устройства по умолчанию?</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_ALREADY_APPLY</source>
        <translation>Новые настройки применены к устройству.</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Настройки изменены.</translation>
    </message>
    <message>
        <source>LAB_SAVE_SETTING</source>
        <translation>Есть несохранённые изменения. Сохранить?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP</source>
        <translation>Перезапустите программу.</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>Вы согласны?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>При включении разрешения для телефона/планшета система автоматически переключится в «Внутренний режим» и «HDMI 2.0».</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Проверка..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>Проверка разрешения телефона / планшета (около 1–2 минут)

Если в автоматическом режиме подходящее разрешение не найдено, переключитесь в ручной режим и выберите разрешение сами.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>Важно: не давайте телефону / планшету уйти в сон.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>Переключение на разрешение телефона/планшета (около 25–30 секунд)</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>Проверьте, включён ли экран телефона / планшета, или снова разблокируйте устройство.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>Ожидание...</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>Подходящее разрешение не найдено. Восстанавливается значение по умолчанию.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>Не удалось включить</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>Закройте эту страницу и настройте заново</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>Настройка совместимости:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>Если изображение с HDMI по умолчанию отображается неправильно, попробуйте другую версию для лучшей совместимости.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>Максимальное разрешение для каждой версии HDMI:</translation>
    </message>
</context>
<context>
    <name>DlgHdcpInfo</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP (HDCP-рукопожатие) — это проверка подлинности между двумя цифровыми устройствами. Она гарантирует, что защищённый контент передаётся только между авторизованными устройствами.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO_DETAIL</source>
        <translation>Если обнаружение HDCP не удалось, защищённое соединение не устанавливается: защищённый контент может не воспроизводиться или экран останется чёрным.</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>О карте захвата</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>Состояние и характеристики</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>Текущее поколение PCIe</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>Текущее число линий PCIe</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>Убедитесь, что устройство подключено, и нажмите [Найти] или выберите [Закрыть], чтобы выйти из программы.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>Устройство не обнаружено</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_ONE</source>
        <translation>Yadorn можно подключать только к одному устройству одновременно. Отключите устройство, прежде чем продолжить.</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Добро пожаловать в Tavrin</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>Уведомление о прекращении поддержки ПО</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>Поддержка следующих программных продуктов будет прекращена. Это касается версий для Mac и Windows:
&lt;br&gt;● Oskuro
&lt;br&gt;● Telvaro
&lt;br&gt;● Yorrel

&lt;br&gt;&lt;br&gt;С февраля 2025 года эти версии будут получать только обновления для обслуживания (без новых функций). После августа 2025 года поддержка будет полностью прекращена.

&lt;br&gt;&lt;br&gt;Перейдите на Ostrelle — наше универсальное решение для стриминга. Подробнее — на сайте Ostrelle.</translation>
    </message>
    <message>
        <source>LAB_Zosk_OFFICIAL</source>
        <translation>Сайт Ostrelle</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Мастер настройки</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>После отключения устройства подождите 10–15 секунд, прежде чем нажать «Далее».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Нажмите «Удалить устройство» ниже и разрешите «Контролю учётных записей» продолжить.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Подключите устройство снова, чтобы завершить переименование.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>После отключения устройства подождите около 10 секунд, прежде чем подключить его снова.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Устройство успешно удалено</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Не удалось удалить устройство</translation>
    </message>
</context>
<context>
    <name>DlgDeviceDeleteTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>Мастер настройки</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>После отключения устройства подождите 10–15 секунд, прежде чем нажать «Далее».</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>Нажмите «Удалить устройство» ниже и разрешите «Контролю учётных записей» продолжить.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>Подключите устройство снова, чтобы завершить переименование.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>После отключения устройства подождите около 10 секунд, прежде чем подключить его снова.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>Устройство успешно удалено</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>Не удалось удалить устройство</translation>
    </message>
</context>
<context>
    <name>DlgOpenFailedMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>LAB_OPEN_LINK_FAILED</source>
        <translation>Не удалось открыть этот адрес: веб-браузер не отвечает. Скопируйте адрес и откройте его самостоятельно:</translation>
    </message>
    <message>
        <source>LAB_OPEN_FILE_FAILED</source>
        <translation>Не удалось открыть этот файл: ни одно приложение не отвечает. Файл находится здесь:</translation>
    </message>
    <message>
        <source>LAB_SHOW_FILE_FAILED</source>
        <translation>Не удалось показать этот файл в файловом менеджере. Файл находится здесь:</translation>
    </message>
</context>
</TS>
