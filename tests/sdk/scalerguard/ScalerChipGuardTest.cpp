// The guard that keeps our own scaler-chip codes away from a real card, in a process with
// no simulated bus and no chip library instance: a code the firmware knows reaches the
// library (which answers that it has no instance), every other code is refused before it.
#include "device/backends/ScalerChipApi.h"

#include <wybplatform/Platform.h>
#include <wybplatform/ScalerChipCommands.h>

#include <gtest/gtest.h>

#include <cstdint>

using WYBSDK::Device::Controller::ScalerChipApi;
namespace sc = wyb::platform::scaler;

namespace {

struct Code
{
    const char *name;
    std::uint32_t value;
};
#define CODE(name)                                                                                 \
    Code                                                                                           \
    {                                                                                              \
#name, sc::name                                                                            \
    }

// The chip library's answer to a command sent before it has an instance.
constexpr int kNoInstance = -2;
// Our layer's answer to a command it does not send.
constexpr int kRefused = -13;

} // namespace

TEST(ScalerChipGuard, FirmwareCodesReachTheLibraryAndOurOwnNeverDo)
{
    ASSERT_FALSE(wyb::platform::Platform::simulated());
    std::uint8_t reply[ScalerChipApi::kReplySize] = {};
    const std::uint8_t payload[] = { 1 };

    for (const Code &c :
        { CODE(kSetLedByte), CODE(kGetLedByte), CODE(kSetDolbyDevice), CODE(kGetDolbyDevice) })
        EXPECT_EQ(ScalerChipApi::sendAT(c.value, payload, 1, reply), kNoInstance) << c.name;

    const Code own[] = {
        CODE(kGetGpio),
        CODE(kGetVideoStable),
        CODE(kGetRawTimingInfo),
        CODE(kGetAudioSamplingRate),
        CODE(kGetAudioFormat),
        CODE(kGetCableConnect),
        CODE(kGetDefaultEdidTable),
        CODE(kSetDefaultEdidTable),
        CODE(kGetEdidTable),
        CODE(kSetEdidTable),
        CODE(kGetEdidMode),
        CODE(kSetEdidMode),
        CODE(kReboot),
        CODE(kGetHdmiGain),
        CODE(kSetHdmiGain),
        CODE(kGetAuxInGain),
        CODE(kSetAuxInGain),
        CODE(kGetAdcGain),
        CODE(kSetAdcGain),
        CODE(kGetHpOutGain),
        CODE(kSetHpOutGain),
        CODE(kGetMixerSource),
        CODE(kSetMixerSource),
        CODE(kGetDacHpMute),
        CODE(kSetDacHpMute),
        CODE(kGetExternalMcu),
        CODE(kSendExternalMcu),
        CODE(kGetSystemInfo),
        CODE(kGetCustomerVersion),
        CODE(kGetHdcp),
        CODE(kSetHdcp),
        CODE(kGetCustomerProprietary),
        CODE(kSetCustomerProprietary),
        CODE(kBurnUsbDescription),
        CODE(kGetUsbDescriptionIndex),
        CODE(kSetUsbDescriptionIndex),
        CODE(kGetNonPcm),
        CODE(kSetNonPcm),
        CODE(kGetCdc),
        CODE(kSetCdc),
        CODE(kGetHdr2Sdr),
        CODE(kSetHdr2Sdr),
        CODE(kGetHdrMetadata),
        CODE(kGetVrrFollow),
        CODE(kSetVrrFollow),
        CODE(kGetForceSpeed),
        CODE(kSetForceSpeed),
    };
    for (const Code &c : own) {
        EXPECT_EQ(ScalerChipApi::sendAT(c.value, payload, 1, reply), kRefused) << c.name;
        EXPECT_EQ(ScalerChipApi::write(c.value, { 1 }), kRefused) << c.name;
        std::uint8_t value = 0;
        EXPECT_EQ(ScalerChipApi::read(c.value, {}, &value, 1), kRefused) << c.name;
    }
}
