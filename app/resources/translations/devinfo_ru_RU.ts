<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP — это защищённое согласование между двумя подключёнными цифровыми устройствами. Оно передаёт защищённый контент только между авторизованными устройствами и не даёт его копировать или использовать не по назначению.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Состояние звука</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Убрать повтор звука</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Если при многоканальном звуке и групповом чате звук дублируется, включите этот параметр, чтобы убрать дубль.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Громкость входа HDMI/контроллера</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Громкость входа HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Громкость входа контроллера</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Источник многоканальный. Громкость нельзя изменить.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Тип наушников</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Звук HDMI подключён</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Звук HDMI не обнаружен</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Гарнитура подключена</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Гарнитура не обнаружена</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Контроллер подключён</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Контроллер не обнаружен</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Настройка скорости передачи USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Скорость передачи USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Гбит/с (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Гбит/с</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Настройка многоканального звука</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Многоканальный звук</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>Требуется прошивка версии 1.0.8.0 или новее</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>Для использования выберите версию HDMI 2.1/2.0</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP — это защищённое согласование между двумя подключёнными цифровыми устройствами. Оно передаёт защищённый контент только между авторизованными устройствами и не даёт его копировать или использовать не по назначению.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Настройка VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Автоматический VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>См. раздел %1</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP — это защищённое согласование между двумя подключёнными цифровыми устройствами. Оно передаёт защищённый контент только между авторизованными устройствами и не даёт его копировать или использовать не по назначению.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP — это защищённое согласование между двумя подключёнными цифровыми устройствами. Оно передаёт защищённый контент только между авторизованными устройствами и не даёт его копировать или использовать не по назначению.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Настройка VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Автоматический VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>См. раздел %1</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Состояние звука</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Убрать повтор звука</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>Если при многоканальном звуке и групповом чате звук дублируется, включите этот параметр, чтобы убрать дубль.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Громкость входа HDMI/контроллера</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>Громкость входа HDMI</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>Громкость входа контроллера</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>Источник многоканальный. Громкость нельзя изменить.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Тип наушников</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Звук HDMI подключён</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Звук HDMI не обнаружен</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Гарнитура подключена</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Гарнитура не обнаружена</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Контроллер подключён</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Контроллер не обнаружен</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>Настройка скорости передачи USB</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>Скорость передачи USB</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5 Гбит/с (по умолчанию)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10 Гбит/с</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP — это защищённое согласование между двумя подключёнными цифровыми устройствами. Оно передаёт защищённый контент только между авторизованными устройствами и не даёт его копировать или использовать не по назначению.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Настройка VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Автоматический VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>См. раздел %1</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>Настройка многоканального звука</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>Многоканальный звук</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>Требуется прошивка версии 1.1.2.0 или новее</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>Требуется прошивка версии 1.161.2.0 или новее</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>Обнаружение HDCP — это защищённое согласование между двумя подключёнными цифровыми устройствами. Оно передаёт защищённый контент только между авторизованными устройствами и не даёт его копировать или использовать не по назначению.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Настройка VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Автоматический VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>См. раздел %1</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>Настройка VRR</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>Автоматический VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>См. раздел %1</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPRODevInfo</name>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Настройки SD-карты</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>Формат сжатия</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Эти настройки также применяются к качеству изображения в Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>Настройки изображения</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Эти настройки также применяются к качеству изображения в Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>Настройки SD-карты</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>Эти настройки также применяются к качеству изображения в Corvane Ostrelle.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>Определить снова</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>Источник видео/аудио</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5 (по умолчанию)</translation>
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
        <translation>Другие</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>Включить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>Отключить (рекомендуется)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>Отключите HDCP в настройках PS5/PS4. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>Рекомендуется отключить переключатель обнаружения HDCP ниже. Если источник защищён авторским правом, видео не будет отображаться. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Рекомендуется закрыть на Xbox или Switch приложения с защищённым контентом (например, Netflix, Hulu), перезапустить консоль и снова включить обнаружение HDCP. Если проблема не исчезнет, см. %1.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>Если сигнал источника защищён авторским правом, видео не будет отображаться. Подробнее см. %1.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>«Обнаружение HDCP (согласование)» — это процесс проверки подлинности, который выполняется при подключении двух цифровых устройств (например, проигрывателя и дисплея). Он гарантирует, что передаваемое цифровое содержимое защищено и передаётся только между авторизованными устройствами, предотвращая несанкционированное копирование и злоупотребление.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>Настройки режима источника</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>Режим источника</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>Все выходы USB привязаны к HDMI-A</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>Все выходы USB привязаны к HDMI-B</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>Выход USB C1-1 / C2-1 привязан к HDMI-A
Выход USB C1-2 / C2-2 привязан к HDMI-B</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>Сначала закройте программу, занимающую устройство.</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>Рекомендации:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>Если результат вызывает сомнения, попробуйте повысить производительность так:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. Подключите устройство к USB 3.2 Gen2 ≥ 10 Гбит/с.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. Убедитесь, что установлена последняя версия прошивки.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. Если скорость всё ещё низкая, модернизируйте компьютер.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>Поддерживаемые форматы</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>Результаты одновременного теста USB C1-1 и C1-2</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>Таблица показывает, какие разрешения можно записывать: круг — поддерживается, прочерк — нет, X — не хватает пропускной способности.</translation>
    </message>
</context>
</TS>
