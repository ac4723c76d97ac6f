<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DlgNevornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgLamornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgKelornV2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgLodaskG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgBelornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgNevornProHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>모바일 / 태블릿 해상도</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>내부 모드와 HDMI 2.0에서만 사용할 수 있습니다

영상 소스가 휴대폰이나 태블릿일 때 이 기능을 켤 수 있습니다</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple 장치에는 1080P@120Hz를 권장합니다. 지원하지 않는 해상도는 장치를 다시 시작하게 할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>확인 중..</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_MISSING</source>
        <translation>이 모드의 EDID 파일이 없습니다. Corvane Tavrin을 다시 설치하세요.</translation>
    </message>
</context>
<context>
    <name>DlgYadornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>병합 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>내부 모드(기본값)</translation>
    </message>
</context>
<context>
    <name>DlgKelornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID를 저장하지 못했습니다. 선택한 파일은 그대로입니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>이 파일은 장치에 맞지 않습니다. 크기가 장치의 EDID와 다릅니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>이 파일은 EDID가 아닙니다. 헤더가 없습니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>이 EDID 파일이 손상되었습니다. 체크섬이 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DlgNevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID를 저장하지 못했습니다. 선택한 파일은 그대로입니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>이 파일은 장치에 맞지 않습니다. 크기가 장치의 EDID와 다릅니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>이 파일은 EDID가 아닙니다. 헤더가 없습니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>이 EDID 파일이 손상되었습니다. 체크섬이 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DlgVilornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgSitornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO1Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID를 저장하지 못했습니다. 선택한 파일은 그대로입니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>이 파일은 장치에 맞지 않습니다. 크기가 장치의 EDID와 다릅니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>이 파일은 EDID가 아닙니다. 헤더가 없습니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>이 EDID 파일이 손상되었습니다. 체크섬이 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DlgRalornDUO2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID를 저장하지 못했습니다. 선택한 파일은 그대로입니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>이 파일은 장치에 맞지 않습니다. 크기가 장치의 EDID와 다릅니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>이 파일은 EDID가 아닙니다. 헤더가 없습니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>이 EDID 파일이 손상되었습니다. 체크섬이 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DlgTevornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>사용 중인 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를 선택하고 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EDID_BIN_FILES</source>
        <translation>BIN 파일</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 눌러 바꾼 다음 [적용]을 눌러 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 따르며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_EXPORT_FAIL</source>
        <translation>EDID를 저장하지 못했습니다. 선택한 파일은 그대로입니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_SIZE</source>
        <translation>이 파일은 장치에 맞지 않습니다. 크기가 장치의 EDID와 다릅니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_HEADER</source>
        <translation>이 파일은 EDID가 아닙니다. 헤더가 없습니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_FILE_CHECKSUM</source>
        <translation>이 EDID 파일이 손상되었습니다. 체크섬이 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DlgMedornG2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_MedornG2_INTERNAL_INFO</source>
        <translation>펌웨어 버전 1.2.6.1 이상이 필요합니다</translation>
    </message>
</context>
<context>
    <name>DlgJasornHdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 따르며 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_Jasorn_INTERNAL_INFO</source>
        <translation>펌웨어 버전 1.0.1.16 이상이 필요합니다</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경:

HDMI 출력 영상의 해상도를
모니터에 가장 적합한 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꿔
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>선호 해상도</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EDID_APPLY_FAIL</source>
        <translation>장치가 변경을 받아들이지 않았습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
</context>
</TS>
