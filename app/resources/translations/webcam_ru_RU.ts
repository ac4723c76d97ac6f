<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WidgetDarreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>Сведения о входе</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>Кем занято видео</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>Настройка изображения (основная)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>Настройка изображения (расширенная)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>Режим фокуса</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>Ручной фокус</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>Фиксированный фокус</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>Фокусировать</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>Снижение шума видео</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>Экспозиция по лицу</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>Автоэкспозиция:
Экспозиция видео автоматически подстраивается под окружающее освещение.

Ручная экспозиция:
Экспозиция и усиление видео задаются вручную.

Экспозиция по лицу:
Улучшает экспозицию лица.

Расширенный динамический диапазон:
Контрастность автоматически усиливается по освещению для наилучшего качества видео.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>При включении параметры будут оптимизированы.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>При включении ИИ-кадрирование и угол обзора отключаются.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>Недоступно при включённом ИИ-кадрировании</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>ИИ-кадрирование</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>Начать обнаружение</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>При включении угол обзора недоступен, а снижение шума отключается</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>Значок ИИ на экране</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>Снижение шума звука</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>При включении ИИ-кадрирование отключается</translation>
    </message>
</context>
</TS>
