<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WidgetDarreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
<context>
    <name>WidgetFeneskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
<context>
    <name>WidgetHoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
<context>
    <name>WidgetMirreskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
<context>
    <name>WidgetBoleskDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskRDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
<context>
    <name>WidgetDarreskLDevInfo</name>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>비디오를 사용 중인 프로그램</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>초점 다시 맞추기</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>HDR(고명암비)</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_Mirresk_INFO</source>
        <translation>자동 노출:
주변 밝기에 따라 비디오의 노출 값을 자동으로 조정합니다.

수동 노출:
비디오의 노출과 게인을 직접 조정합니다.

얼굴 노출:
얼굴의 노출 효과를 향상합니다.

HDR(고명암비):
주변 밝기에 따라 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 시야각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍 사용 중에는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 시야각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
</context>
</TS>
