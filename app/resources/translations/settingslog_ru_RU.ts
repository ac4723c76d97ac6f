<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WidgetJasornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetLamornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Сведения об устройстве</translation>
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
    <name>WidgetSitornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>Эта функция помогает записать возникающие ошибки.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>Записать воспроизведённую ошибку</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>Запись началась... Воспроизведите проблему, затем откройте «Обратная связь» ниже, заполните форму и отправьте её.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>Закройте все приложения, начните запись и снова откройте приложения, чтобы воспроизвести проблему.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>Отладочный порт карты не появился, поэтому запись не началась. Переподключите карту и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>О карте захвата</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Версия драйвера</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2Settings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Версия драйвера</translation>
    </message>
</context>
<context>
    <name>WidgetTevornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программное обеспечение</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Помощь и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если у вас возникли проблемы, вы можете найти решения в разделе часто задаваемых вопросов (FAQ).</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения пользовательского опыта</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Делиться анонимными данными для улучшения Tavrin</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>Настройки разрешения</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>Совместимость HDMI</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>Версия драйвера</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>О карте захвата</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>Подробнее</translation>
    </message>
</context>
</TS>
