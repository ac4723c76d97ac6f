<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>펌웨어를 최신 버전으로 업데이트하세요.</translation>
    </message>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>%1을(를) 닫은 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>이 설정을 적용하려면 장치 또는 Corvane Tavrin을 다시 시작해야 합니다.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>네트워크 연결 오류</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>네트워크 케이블 연결 또는 네트워크 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>업데이트 필요 없음</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>이미 최신 버전입니다.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>기다리는 중...</translation>
    </message>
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
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>안내</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>나가면 모든 데이터가 삭제됩니다.</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>데이터 제출</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>데이터를 전송하는 중...</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>제출 완료</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>피드백을 보내 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>제출 실패</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>알 수 없는 오류로 데이터 제출에 실패했습니다.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>공식 웹사이트</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>펌웨어를 최신 버전으로 업데이트하세요.
새 버전을 사용할 수 있습니다. 지금 업데이트하시겠습니까?</translation>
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
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>해상도를 불러왔습니다.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>알 수 없는 오류로 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>장치 설정을 기본값으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_ALREADY_APPLY</source>
        <translation>새 설정이 장치에 적용되었습니다.</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>설정이 변경되었습니다.</translation>
    </message>
    <message>
        <source>LAB_SAVE_SETTING</source>
        <translation>저장하지 않은 변경 사항이 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP</source>
        <translation>프로그램을 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>동의하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>모바일/태블릿 해상도를 켜면 시스템이 자동으로 「내부 모드」와 「HDMI 2.0」으로 전환됩니다.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>확인 중..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>모바일 / 태블릿 해상도를 확인하는 중입니다(약 1–2분)

자동 모드에서 맞는 해상도를 찾지 못하면 수동 모드로 전환해 해상도를 직접 선택하세요.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>중요: 모바일 / 태블릿이 절전 모드로 들어가지 않게 하세요.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>모바일/태블릿 해상도로 전환하는 중(약 25–30초)</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>휴대폰 / 태블릿 화면이 켜져 있는지 확인하거나 장치 잠금을 다시 해제하세요.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>기다리는 중...</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>맞는 해상도가 없습니다. 기본값으로 복원합니다.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>활성화 실패</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>이 페이지를 닫고 다시 설정하세요</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>호환성 조정:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>기본 HDMI 설정에서 화면이 제대로 표시되지 않으면 버전을 바꿔 호환성을 높여 보세요.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>HDMI 버전별 최대 지원 해상도:</translation>
    </message>
</context>
<context>
    <name>DlgHdcpInfo</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지(HDCP 핸드셰이크)는 두 디지털 장치 간의 보안 인증입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 합니다.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO_DETAIL</source>
        <translation>HDCP 감지에 실패하면 보안 연결이 이루어지지 않아 보호된 콘텐츠가 재생되지 않거나 화면이 검게 유지될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>캡처 카드 정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>상태 및 사양</translation>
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
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>장치가 연결되어 있는지 확인한 후 [감지]를 클릭하거나 [닫기]를 선택해 프로그램을 종료하세요.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>감지된 장치 없음</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_Yadorn_ONLY_ONE</source>
        <translation>Yadorn은 한 번에 하나의 장치에만 연결할 수 있습니다. 계속하기 전에 장치를 분리하세요.</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Tavrin에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 향상 프로그램</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>익명 사용 데이터를 공유하여 Tavrin 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>소프트웨어 서비스 종료 안내</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>다음 소프트웨어 제품의 서비스가 단계적으로 종료됩니다. Mac 및 Windows 버전 모두 해당됩니다:
&lt;br&gt;● Oskuro
&lt;br&gt;● Telvaro
&lt;br&gt;● Yorrel

&lt;br&gt;&lt;br&gt;2025년 2월부터 이 버전들은 유지 관리 업데이트만 제공되며(새 기능 없음), 2025년 8월 이후에는 모든 지원이 종료됩니다.

&lt;br&gt;&lt;br&gt;올인원 스트리밍 솔루션인 Ostrelle로 전환해 주세요. 자세한 내용은 Ostrelle 웹사이트를 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_Zosk_OFFICIAL</source>
        <translation>Ostrelle 웹사이트</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>설정 마법사</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>장치를 분리한 후 약 10–15초 기다렸다가 “다음”을 클릭하세요.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>아래의 “장치 제거”를 클릭하고 “사용자 계정 컨트롤”에서 계속하도록 허용하세요.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>장치 제거</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>이름 변경을 완료하려면 장치를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>장치를 분리한 후 약 10초 기다렸다가 다시 연결하세요.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>장치를 제거했습니다</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>장치 제거에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>DlgDeviceDeleteTutorial</name>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>설정 마법사</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>장치를 분리한 후 약 10–15초 기다렸다가 “다음”을 클릭하세요.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>아래의 “장치 제거”를 클릭하고 “사용자 계정 컨트롤”에서 계속하도록 허용하세요.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>장치 제거</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>이름 변경을 완료하려면 장치를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>LAB_RE_PLGUN_DEVICE</source>
        <translation>장치를 분리한 후 약 10초 기다렸다가 다시 연결하세요.</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>장치를 제거했습니다</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>장치 제거에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>DlgOpenFailedMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>LAB_OPEN_LINK_FAILED</source>
        <translation>웹 브라우저가 응답하지 않아 이 주소를 열 수 없습니다. 주소를 복사하여 직접 열어 주세요:</translation>
    </message>
    <message>
        <source>LAB_OPEN_FILE_FAILED</source>
        <translation>응답하는 응용 프로그램이 없어 이 파일을 열 수 없습니다. 파일 위치는 다음과 같습니다:</translation>
    </message>
    <message>
        <source>LAB_SHOW_FILE_FAILED</source>
        <translation>파일 관리자에서 이 파일을 표시할 수 없습니다. 파일 위치는 다음과 같습니다:</translation>
    </message>
</context>
</TS>
