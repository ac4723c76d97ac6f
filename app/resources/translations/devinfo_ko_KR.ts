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
</TS>
