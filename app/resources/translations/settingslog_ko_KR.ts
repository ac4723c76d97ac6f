<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WidgetJasornSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2Settings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2Settings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetLamornSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2Settings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2Settings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>현재 PCIe 세대</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>현재 PCIe 레인 수</translation>
    </message>
</context>
<context>
    <name>WidgetSitornSettings</name>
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
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>발생하는 오류를 기록하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래의 피드백에서 양식을 작성하여 제출해 주세요.</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CLOSE_ZOSK_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_PORT_NOT_FOUND</source>
        <translation>카드의 디버그 포트가 나타나지 않아 기록을 시작하지 못했습니다. 카드를 다시 연결한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>캡처 카드 정보</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>자세히</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1Settings</name>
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
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>드라이버 버전</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2Settings</name>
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
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>드라이버 버전</translation>
    </message>
</context>
<context>
    <name>WidgetTevornSettings</name>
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
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>드라이버 버전</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>캡처 카드 정보</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>자세히</translation>
    </message>
</context>
</TS>
