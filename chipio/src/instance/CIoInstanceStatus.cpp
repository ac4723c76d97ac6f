// I/O instance: detecting the chip status and moving the chip to firmware, boot code
// or ROM code through a reset that the watchdog mark register confirms.
#include "instance/CIoInstance.h"

#include "protocols/CProtocol.h"
#include "resets/CReset.h"
#include "chips/Json.h"

#include <QString>

#include <iostream>
#include <memory>

namespace {

constexpr unsigned int kDefaultTimeoutMs = 15000;
constexpr unsigned char kWordMode = 0x44;
constexpr int kProbePauseMs = 100;
// Watchdog counts of the overflow reset: from ROM code, and from firmware or boot code.
constexpr unsigned int kRomCodeWatchdogCount = 1350000;
constexpr unsigned int kWatchdogCount = 1026000;

struct ResetName
{
    const char *text;
    ENUM_RESET_TYPE type;
};

const ResetName kResetNames[] = {
    { "hw", Reset_HW },
    { "overflow", Reset_OverFlow },
    { "immediate", Reset_Immediate },
    { "por", Reset_POR },
};

// Any text that names no reset type selects the hardware reset.
ENUM_RESET_TYPE resetType(const AArray &options)
{
    if (!options.is_set("resetType") || !options["resetType"].is_string())
        return Reset_HW;
    const QString text = options["resetType"].toQString();
    for (const ResetName &r : kResetNames) {
        if (text.compare(QLatin1String(r.text), Qt::CaseInsensitive) == 0)
            return r.type;
    }
    return Reset_HW;
}

// Only firmware and boot code are targets of their own; every other name, and no
// name at all, targets the ROM code.
int targetStatus(const AArray &options)
{
    if (!options.is_set("desStatus") || !options["desStatus"].is_string())
        return CReset::kRomCode;
    const int index = CReset::statusIndex(options["desStatus"].toString());
    return index == CReset::kFirmware || index == CReset::kBootCode ? index : CReset::kRomCode;
}

unsigned int timeoutMs(const AArray &options)
{
    if (!options.is_set("timeout"))
        return kDefaultTimeoutMs;
    const AArray::Value v = options["timeout"];
    return v.is_int() || v.is_double() ? v.toUint() : kDefaultTimeoutMs;
}

bool fail(const char *message)
{
    std::cout << message << std::endl;
    return false;
}

} // namespace

int CIoInstance::currentStatus()
{
    for (int s = CReset::kFirmware; s <= CReset::kRomCode; ++s) {
        _SetSetStatusOption(s);
        bool answered = false;
        if (s == CReset::kFirmware)
            answered = _StopByMode(nullptr, true);
        else if (s == CReset::kBootCode)
            answered = connectReset(RTK_ChipStatus(s), QStringLiteral("realtek>"));
        else
            answered = connectReset(RTK_ChipStatus(s), QStringLiteral("d/g/c>"));
        if (answered)
            return s;
        CProtocol::Sleep(kProbePauseMs);
    }
    return Status_NONE;
}

bool CIoInstance::connectToSetStatus(const char *options)
{
    AArray param = json_decode(QString::fromUtf8(options ? options : ""));
    const unsigned int timeout = timeoutMs(param);
    const ENUM_RESET_TYPE type = resetType(param);
    const int target = targetStatus(param);

    const int cur = currentStatus();
    if (cur == Status_NONE) {
        // Only the hardware reset reaches a chip that answers nothing.
        if (type != Reset_HW)
            return fail("not suppport current status!");
        _SetSetStatusOption(CReset::kRomCode);
        if (protocolMissing() || !m_protocol->connectToRomcode(timeout))
            return fail("connect romcode fail by hw reset!");
    }

    // Mark the watchdog register: a reset that really happens restores what was there.
    unsigned int original = 0;
    if (!_BurstReadWord(CReset::kMarkRegister, &original, 1, kWordMode))
        return fail("read WDOG interrupt fail");
    const unsigned int marker = original == 0xFFFFFFFF ? 0xFFFFFFFE : 0xFFFFFFFF;
    if (!writeAndReadRegister(CReset::kMarkRegister, marker))
        return fail("write WDOG interrupt fail");

    unsigned int watchdogCount = kWatchdogCount;
    if (cur == CReset::kRomCode) {
        const AArray connectParam = m_protocol ? m_protocol->connectStatusParam() : AArray();
        const bool physical
            = connectParam.is_set("romPhyAddr") ? connectParam["romPhyAddr"].toBool() : true;
        param.insert("romPhyAddr", physical);
        watchdogCount = kRomCodeWatchdogCount;
    } else if ((type == Reset_OverFlow || type == Reset_Immediate)
               && (cur == CReset::kFirmware || cur == CReset::kBootCode)) {
        if (!clearWdgRegs())
            return fail("clear WDOG regs fail");
    }
    if (type == Reset_OverFlow && !initWdog(watchdogCount))
        return fail("init wdog fail!");

    _SetSetStatusOption(target);
    const bool named = cur >= 0 && size_t(cur) < CProtocol::chipStatus.size();
    param.insert("curStatus", named ? CProtocol::chipStatus[size_t(cur)].c_str() : "");

    // Selecting the target may have left no protocol; every reset needs one.
    if (protocolMissing())
        return false;
    std::unique_ptr<CReset> reset(CReset::factory(type, param));
    m_protocol->setConnectStatusParam(param);
    reset->setIo(this);
    reset->setOriginalValue(original);
    return reset->reset(RTK_ChipStatus(target), timeout);
}
