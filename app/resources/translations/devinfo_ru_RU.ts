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
        <translation>Видео занято программой</translation>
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
        <translation>Видео занято программой</translation>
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
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Текущее состояние звука устройства</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Убрать дублирующийся звук</translation>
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
        <translation>Видео занято программой</translation>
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
        <translation>Видео занято программой</translation>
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
        <translation>Видео занято программой</translation>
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
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>Текущее состояние звука устройства</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>Убрать дублирующийся звук</translation>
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
        <translation>Видео занято программой</translation>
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
</TS>
