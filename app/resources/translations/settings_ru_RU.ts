<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WidgetNevornSettings</name>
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
</context>
<context>
    <name>WidgetMedornG2Settings</name>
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
</context>
<context>
    <name>WidgetBelornSettings</name>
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
</context>
<context>
    <name>WidgetLodaskSettings</name>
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
</context>
<context>
    <name>WidgetHilornSettings</name>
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
</context>
<context>
    <name>WidgetHoleskSettings</name>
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
</context>
<context>
    <name>WidgetFeneskSettings</name>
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
</context>
<context>
    <name>WidgetVarondG2Settings</name>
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
</context>
<context>
    <name>WidgetDarreskSettings</name>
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
</context>
<context>
    <name>WidgetBoleskSettings</name>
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
</context>
<context>
    <name>WidgetDarreskRSettings</name>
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
</context>
<context>
    <name>WidgetDarreskLSettings</name>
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
</context>
<context>
    <name>WidgetMirreskSettings</name>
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
</context>
<context>
    <name>WidgetVarondSettings</name>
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
</context>
<context>
    <name>WidgetTisondSettings</name>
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
</context>
<context>
    <name>WidgetDavornPROSettings</name>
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
</context>
<context>
    <name>WidgetDavornSettings</name>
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
</context>
</TS>
