// Chip resets: move the scaler chip between firmware, boot code and ROM code and
// confirm through the watchdog mark register that the reset really happened.
#pragma once

#include "chips/AArray.h"
#include "chips/ChipTypes.h"

#include <cstdint>
#include <string>

class CIoBase;
class CIoInstance;

enum ENUM_RESET_TYPE : int32_t {
    Reset_HW = 0,
    Reset_OverFlow = 1,
    Reset_Immediate = 2,
    Reset_POR = 3,
};

// A reset lives for one reset: the caller creates it, sets the instance and the
// mark register's original value, calls reset once and deletes it.
// Thread-bound, like the instance it acts through.
class CReset
{
public:
    // Chip statuses a reset tells apart (indexes of the chip-status table).
    static constexpr int kFirmware = 0;
    static constexpr int kBootCode = 1;
    static constexpr int kRomCode = 2;
    static constexpr int kUnrecognised = 15;
    // The register the caller marks before a reset; a reset restores it.
    static constexpr unsigned int kMarkRegister = 0x1806220C;

    explicit CReset(const AArray &param)
        : m_param(param)
    {
    }
    virtual ~CReset() = default;
    CReset(const CReset &) = delete;
    CReset &operator=(const CReset &) = delete;

    // A new reset of the type, or null for an unknown type; the caller owns it.
    static CReset *factory(ENUM_RESET_TYPE type, AArray &param);
    // Chip-status index of a status id or display name (any case); 15 when unknown.
    static int statusIndex(const std::string &text);

    virtual bool reset(RTK_ChipStatus target, unsigned int waitMs) = 0;

    void setIo(CIoBase *io) { m_io = io; }
    CIoBase *io() const { return m_io; }
    AArray param() const { return m_param; }
    void setOriginalValue(unsigned int v) { m_originalValue = v; }
    unsigned int getOriginalValue() const { return m_originalValue; }
    // True when the mark register holds its original value again.
    bool isClearInterrupt();

protected:
    // The instance when it is set and connected; null otherwise.
    CIoInstance *connectedInstance();
    // "curStatus" recognised, or -1 when the parameters have none.
    int currentStatus() const;
    // The register-write frame: D1 08, address and value big-endian, check byte.
    static std::string registerFrame(unsigned int address, unsigned int value);
    bool sendText(CIoInstance *io, const std::string &bytes);

    CIoBase *m_io = nullptr;
    AArray m_param;
    uint32_t m_originalValue = 0xFFFFFFFF;
};
