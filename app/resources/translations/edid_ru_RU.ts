<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>Разрешение телефона / планшета</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>Доступно только во внутреннем режиме и с HDMI 2.0

Функцию можно включить, если источник видео — телефон или планшет</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Для устройств Apple рекомендуется 1080P@120Hz. Неподдерживаемое разрешение может вызвать перезапуск устройства.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>Проверка..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>Отсутствует файл EDID для этого режима. Переустановите Corvane Tavrin.</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>Внутренний (по умолчанию)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Не удалось сохранить EDID. Выбранный файл не изменён.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Файл не подходит устройству: его размер отличается от EDID устройства.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Файл не является EDID: отсутствует заголовок.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Файл EDID повреждён: контрольная сумма не совпадает.</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Не удалось сохранить EDID. Выбранный файл не изменён.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Файл не подходит устройству: его размер отличается от EDID устройства.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Файл не является EDID: отсутствует заголовок.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Файл EDID повреждён: контрольная сумма не совпадает.</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>Версия HDMI</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Не удалось сохранить EDID. Выбранный файл не изменён.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Файл не подходит устройству: его размер отличается от EDID устройства.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Файл не является EDID: отсутствует заголовок.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Файл EDID повреждён: контрольная сумма не совпадает.</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Не удалось сохранить EDID. Выбранный файл не изменён.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Файл не подходит устройству: его размер отличается от EDID устройства.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Файл не является EDID: отсутствует заголовок.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Файл EDID повреждён: контрольная сумма не совпадает.</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>Расширенное разрешение</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>Активные расширенные разрешения</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>Доступные для замены разрешения</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>Добавить разрешение и частоту %1:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>Шаг 1: выберите слева неиспользуемое разрешение, а справа — нужное разрешение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>Шаг 2: нажмите [Заменить], затем [Применить], чтобы подтвердить новое разрешение.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>По настройкам телевизора или монитора; настройки карты захвата не учитываются.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>Не удалось сохранить EDID. Выбранный файл не изменён.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>Файл не подходит устройству: его размер отличается от EDID устройства.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>Файл не является EDID: отсутствует заголовок.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>Файл EDID повреждён: контрольная сумма не совпадает.</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>Требуется прошивка версии 1.2.6.1 или выше</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>Режим EDID</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>Объединение (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>Внутренний режим</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>Только по настройкам карты захвата; характеристики дисплея не учитываются.</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>Требуется прошивка версии 1.0.1.16 или выше</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>Изменить разрешение</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>Изменение разрешения:

Вы можете настроить разрешение видео на выходе HDMI
под оптимальное разрешение вашего монитора.
Если разрешения нужного монитора нет
в текущем списке разрешений,
выполните шаги ниже, чтобы заменить расширенное
разрешение и избежать искажения изображения.</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22″</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23″</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24″</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25″</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27″</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28″</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29″</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32″</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34″</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39″</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42″</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46″</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48″</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55″</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64″</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>Предпочтительное разрешение</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>Устройство не приняло изменение. Переподключите его и повторите попытку.</translation>
    </message>
</context>
</TS>
