<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WidgetNevornSettings</name>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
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
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>사용 중 문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © 2026 Corvane Inc. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Tavrin</translation>
    </message>
</context>
</TS>
