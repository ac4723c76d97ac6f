<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WidgetNevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지는 연결된 두 디지털 장치 사이의 보안 핸드셰이크입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 하여 복제나 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetNevornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>기타 애플리케이션</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>장치 오디오 설정</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>현재 장치 오디오 상태</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>중복 오디오 제거</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>멀티채널과 파티 채팅을 함께 사용할 때 오디오가 중복되어 들리면 이 옵션을 선택해 제거하세요.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI/컨트롤러 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>컨트롤러 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>소스가 멀티채널이어서 볼륨을 조절할 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>헤드폰 유형</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI 오디오 연결됨</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI 오디오를 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>헤드셋 연결됨</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>헤드셋을 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>컨트롤러 연결됨</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>컨트롤러를 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>USB 전송 속도 조정</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB 전송 속도</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps(기본값)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>멀티채널 설정</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>멀티채널</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>펌웨어 버전 1.0.8.0 이상 필요</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>사용하려면 HDMI 버전을 2.1/2.0으로 설정해야 합니다</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지는 연결된 두 디지털 장치 사이의 보안 핸드셰이크입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 하여 복제나 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR 조정</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>자동 VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>%1을(를) 참조하세요</translation>
    </message>
</context>
<context>
    <name>WidgetKelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지는 연결된 두 디지털 장치 사이의 보안 핸드셰이크입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 하여 복제나 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetKelornV2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지는 연결된 두 디지털 장치 사이의 보안 핸드셰이크입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 하여 복제나 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR 조정</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>자동 VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>%1을(를) 참조하세요</translation>
    </message>
</context>
<context>
    <name>WidgetLamornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_CANT_DETECT_MAC</source>
        <translation>기타 애플리케이션</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>장치 오디오 설정</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>현재 장치 오디오 상태</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>중복 오디오 제거</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>멀티채널과 파티 채팅을 함께 사용할 때 오디오가 중복되어 들리면 이 옵션을 선택해 제거하세요.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI/컨트롤러 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>컨트롤러 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>소스가 멀티채널이어서 볼륨을 조절할 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>헤드폰 유형</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI 오디오 연결됨</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI 오디오를 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>헤드셋 연결됨</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>헤드셋을 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>컨트롤러 연결됨</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>컨트롤러를 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>USB 전송 속도 조정</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB 전송 속도</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps(기본값)</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지는 연결된 두 디지털 장치 사이의 보안 핸드셰이크입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 하여 복제나 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR 조정</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>자동 VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>%1을(를) 참조하세요</translation>
    </message>
</context>
<context>
    <name>WidgetNevornProDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>멀티채널 설정</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>멀티채널</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>펌웨어 버전 1.1.2.0 이상 필요</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>펌웨어 버전 1.161.2.0 이상 필요</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>HDCP 감지는 연결된 두 디지털 장치 사이의 보안 핸드셰이크입니다. 보호된 콘텐츠가 인증된 장치 사이에서만 전달되도록 하여 복제나 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR 조정</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>자동 VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>%1을(를) 참조하세요</translation>
    </message>
</context>
<context>
    <name>WidgetBelornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetMedornG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetLodaskG2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetSitornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetTevornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO1DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetRalornDUO2DevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetVilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR 조정</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>자동 VRR</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>%1을(를) 참조하세요</translation>
    </message>
</context>
<context>
    <name>WidgetDavornPRODevInfo</name>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetJasornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>장치 오디오 설정</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD 카드 설정</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>압축 형식</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>이 설정은 Corvane Ostrelle의 화질에도 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>WidgetBelornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>화면 설정</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>이 설정은 Corvane Ostrelle의 화질에도 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>WidgetHilornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD 카드 설정</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>이 설정은 Corvane Ostrelle의 화질에도 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>WidgetYadornDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>비디오/오디오 소스 장치</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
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
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄세요. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래 HDCP 감지 스위치를 끄는 것을 권장합니다. 저작권이 보호된 소스는 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권이 보호된 앱(예: Netflix, Hulu)을 닫은 뒤 다시 시작하고 HDCP 감지를 다시 켜는 것을 권장합니다. 문제가 계속되면 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>“HDCP 감지(핸드셰이크)”는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 이루어지는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하여 인증된 장치 사이에서만 전달되도록 하고 무단 복제와 오용을 막습니다.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>소스 모드 설정</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>소스 모드</translation>
    </message>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>모든 USB 출력을 HDMI-A에 매핑</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>모든 USB 출력을 HDMI-B에 매핑</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>USB C1-1 / C2-1 출력을 HDMI-A에 매핑
USB C1-2 / C2-2 출력을 HDMI-B에 매핑</translation>
    </message>
</context>
<context>
    <name>WidgetYadornPerformanceTest</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>계속하기 전에 점유 중인 소스를 닫아 주세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>권장 사항:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>테스트 속도가 의심스러우면 다음 방법으로 성능을 개선해 보세요:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_NevornG2</source>
        <translation>1. 장치가 USB 3.2 Gen2(10 Gbps 이상)에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. 펌웨어가 최신 버전인지 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. 그래도 성능이 낮으면 컴퓨터 하드웨어를 업그레이드하세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>지원 형식</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>USB C1-1과 C1-2를 동시에 테스트한 결과</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>아래 표는 녹화 가능한 해상도를 보여 줍니다. 원은 지원, 대시는 미지원, X는 대역폭 부족을 뜻합니다.</translation>
    </message>
</context>
</TS>
