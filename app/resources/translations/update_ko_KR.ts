<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>분</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>초</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>새 버전을 사용할 수 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>다운로드가 완료되면 설치를 위해 Corvane Tavrin이 자동으로 종료됩니다.</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>문제 유형</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>기능 제안</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>제품명</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>문제 상세 내용</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>어떤 문제가 발생했으며 당시 어떤 작업을 하셨나요?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>기능 개선을 위한 제안이나 기타 의견을 들려주세요.</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>오류 보고서 파일이 첨부되었습니다</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>오류 보고서 첨부 중… %1%</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>시스템 정보 보내기(개인 정보 미포함)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>시스템 정보 및 오류 보고서 보내기(개인 정보 미포함)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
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
        <translation>(OBS Studio 플러그인)</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
</TS>
