// Register and flash access of the I/O instance: forwards to the bound protocol,
// word and half-word bursts over byte bursts, chip address rules, read-modify-write,
// watchdog registers and firmware stop/run.
#include "instance/CIoInstance.h"

#include "ports/CPort.h"
#include "protocols/CProtocol.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

// Static, so every instance shares one handler: _StopByMode stores it and _RunByMode clears it.
void *CIoInstance::m_appHandler = nullptr;

namespace {

constexpr unsigned char kWordMode = 0x44;
constexpr unsigned char kLegacyWordMode = 0x23;
constexpr long kChunkWords = 64; // 256 bytes per protocol call
constexpr long kChunkHalfWords = 128; // 256 bytes per protocol call
// Repeated through a buffer, these bytes read on a little-endian host as 0xDEAD per half-word and
// 0xDEADDEAD per word, the same marker _ReadWord returns on failure.
constexpr unsigned char kDeadFill[2] = { 0xAD, 0xDE };

// Chip numbers of the chip table with register-window rules of their own.
constexpr int kChipSramWindow = 39;
constexpr int kChipU2rWindow = 45;
constexpr int kChipWithBridges = 49;
constexpr int kProtocolU2r = 25;
constexpr unsigned int kU2rControl = 0x1801A7EC;

// Turns mode 0x23 into 0x44 and passes other modes through. The byte, word and half-word bursts
// apply it, and a second pass changes nothing.
unsigned char wordMode(unsigned char mode)
{
    return mode == kLegacyWordMode ? kWordMode : mode;
}

OPT_Mode opt(unsigned char mode)
{
    return OPT_Mode(mode);
}

// Puts the high byte first whatever the host order: 0x12345678 becomes 12 34 56 78. The output
// needs room for 4 * count bytes.
void packWords(const unsigned int *words, long count, unsigned char *out)
{
    for (long i = 0; i < count; ++i) {
        out[4 * i] = (unsigned char)(words[i] >> 24);
        out[4 * i + 1] = (unsigned char)(words[i] >> 16);
        out[4 * i + 2] = (unsigned char)(words[i] >> 8);
        out[4 * i + 3] = (unsigned char)words[i];
    }
}

// Inverse of packWords. The bytes are widened to unsigned before shifting, so one of 0x80 or more
// does not run into the sign bit of an int.
void unpackWords(const unsigned char *in, long count, unsigned int *words)
{
    for (long i = 0; i < count; ++i)
        words[i] = unsigned(in[4 * i]) << 24 | unsigned(in[4 * i + 1]) << 16
            | unsigned(in[4 * i + 2]) << 8 | unsigned(in[4 * i + 3]);
}

void fillDead(void *buffer, size_t bytes)
{
    auto *p = static_cast<unsigned char *>(buffer);
    for (size_t i = 0; i < bytes; ++i)
        p[i] = kDeadFill[i % 2];
}

} // namespace

// Takes ownership of the new protocol and deletes the old one. The early return matters, since
// handing in the current protocol again would otherwise delete the object being kept. Null is
// accepted and leaves the instance without a protocol.
void CIoInstance::adoptProtocol(CProtocol *protocol)
{
    if (protocol == m_protocol)
        return;
    delete m_protocol;
    m_protocol = protocol;
    // A new protocol is bound at once if a port already exists, as it knows nothing of the port
    // the old one used.
    if (m_protocol && m_port)
        m_protocol->bindPort(m_port);
}

// ---------------------------------------------------------------- plain forwards

int CIoInstance::_OPRead(unsigned char a, unsigned char b, unsigned int *values, long count)
{
    return protocolMissing() ? 0 : m_protocol->OPRead(a, b, values, count);
}

int CIoInstance::_OPWrite(unsigned char a, unsigned char b, unsigned int *values, long count)
{
    return protocolMissing() ? 0 : m_protocol->OPWrite(a, b, values, count);
}

// A zero or negative length is reported as failure and nothing is sent.
bool CIoInstance::_SendBytes(unsigned char *data, long length)
{
    if (protocolMissing())
        return false;
    return length > 0 && m_protocol->sendBytes(data, unsigned(length));
}

// The result is the byte count from the protocol, and 0 also stands for a missing protocol or a
// length that is not positive.
long CIoInstance::_AcceptBytes(unsigned char *buffer, long length)
{
    if (protocolMissing() || length <= 0)
        return 0;
    return long(m_protocol->acceptBytes(buffer, unsigned(length)));
}

long CIoInstance::_BurstReadBytes(unsigned char *buffer, long length)
{
    return _AcceptBytes(buffer, length);
}

bool CIoInstance::_BurstWriteBytes(unsigned char *data, long length)
{
    return _SendBytes(data, length);
}

// The address and mode go on as given: neither the mode mapping nor the address rules of
// _BurstReadByte are applied on this path.
bool CIoInstance::_RegsMaskByte(unsigned int address, unsigned char *andMasks,
    unsigned char *orBits, long length, unsigned char mode)
{
    return !protocolMissing()
        && m_protocol->RegsMaskByte(address, andMasks, orBits, length, opt(mode));
}

bool CIoInstance::_BurstReadWord_Mass_Data(
    unsigned int address, unsigned int *words, long count, unsigned char mode)
{
    // A negative count is raised to 0 first, because -1 converted to unsigned would ask for
    // 4294967295 words. The mass write and the multi-address calls clamp the same way.
    return !protocolMissing()
        && m_protocol->portRead(address, words, unsigned(std::max(count, 0L)), opt(mode));
}

// Hands the words to portWrite directly, without the 64-word pieces, byte packing and bridge
// addressing that _BurstWriteWord goes through.
bool CIoInstance::_BurstWriteWord_Mass_Data(
    unsigned int address, unsigned int *words, long count, unsigned char mode)
{
    return !protocolMissing()
        && m_protocol->portWrite(address, words, unsigned(std::max(count, 0L)), opt(mode));
}

// The unnamed fourth argument is ignored; the last one is what reaches the protocol.
bool CIoInstance::_BurstReadWord_ICM_Sram_Access_Data(
    unsigned int *words, unsigned char a, unsigned char b, int, int n)
{
    return !protocolMissing() && m_protocol->readICMSram(words, a, b, n);
}

bool CIoInstance::_BurstWriteWord_ICM_Sram_Access_Data(
    unsigned int *words, unsigned char a, unsigned char b, int, int n)
{
    return !protocolMissing() && m_protocol->writeICMSram(words, a, b, n);
}

bool CIoInstance::_Get_ICM_Sram_Info(unsigned char *info)
{
    return !protocolMissing() && m_protocol->getICMSramInfo(info);
}

bool CIoInstance::_BurstMultiReadWord(unsigned int *addresses, unsigned int *values, long count)
{
    return !protocolMissing()
        && m_protocol->multiRead(addresses, values, unsigned(std::max(count, 0L)));
}

bool CIoInstance::_BurstMultiWriteWord(unsigned int *addresses, unsigned int *values, long count)
{
    return !protocolMissing()
        && m_protocol->multiWrite(addresses, values, unsigned(std::max(count, 0L)));
}

bool CIoInstance::_ReadAPTable(unsigned int a, unsigned short table, unsigned char *buffer)
{
    return !protocolMissing() && m_protocol->ReadAPTable(a, table, buffer);
}

bool CIoInstance::_WriteAPTable(unsigned int a, unsigned short table, unsigned char *buffer)
{
    return !protocolMissing() && m_protocol->WriteAPTable(a, table, buffer);
}

// This overload rejects a null buffer itself, while the shorter one above passes its buffer on
// unchecked.
bool CIoInstance::_ReadAPTable(unsigned short table, unsigned int first, unsigned int last,
    unsigned int total, unsigned char option1, unsigned char option2, unsigned char *buffer)
{
    if (protocolMissing() || !buffer)
        return false;
    return m_protocol->ReadAPTable(table, first, last, total, option1, option2, buffer);
}

bool CIoInstance::_WriteAPTable(unsigned short table, unsigned int first, unsigned int last,
    unsigned int total, unsigned char option1, unsigned char option2, unsigned char *buffer)
{
    if (protocolMissing() || !buffer)
        return false;
    // These chips take the table data in paced pieces.
    const bool chunked = m_icType == 39 || m_icType == 45 || m_icType == 46;
    return m_protocol->WriteAPTable(table, first, last, total, option1, option2, buffer, chunked);
}

bool CIoInstance::_Read_System_Info(unsigned char *buffer, unsigned char kind, int length)
{
    return !protocolMissing() && m_protocol->readSystemInfo(buffer, kind, length);
}

bool CIoInstance::_BurstFlashRead(unsigned int, unsigned char, unsigned char *, long, unsigned char)
{
    if (protocolMissing())
        return false;
    throw "not implement";
}

bool CIoInstance::_BurstFlashWrite(
    unsigned int, unsigned char, unsigned char *, long, unsigned char)
{
    if (protocolMissing())
        return false;
    throw "not implement";
}

bool CIoInstance::_BurstFlashErase(unsigned int, unsigned char, long, unsigned char)
{
    if (protocolMissing())
        return false;
    throw "not implement";
}

bool CIoInstance::_BurstFlashWrite_OpenProtected()
{
    throw "not implement";
}

// ---------------------------------------------------------------- byte bursts

bool CIoInstance::_BurstReadByte(
    unsigned int address, unsigned char *buffer, long length, unsigned char mode)
{
    if (protocolMissing())
        return false;
    // A zero length is let through, even with a null buffer, and goes on to the protocol.
    if (length < 0 || (length > 0 && !buffer))
        return false;
    mode = wordMode(mode);
    // Sets the top address bits so that aliases of one register compare alike: 0x180BE000 becomes
    // 0xB80BE000. The value serves the range tests alone, and the access keeps the caller's
    // address.
    const unsigned int top = address | 0xA0000000;
    if (m_icType == kChipSramWindow && top >= 0xB80BE000 && top <= 0xB80BE9FC) {
        // This window answers a second read only after a first one.
        if (!m_protocol->readBytes(address, buffer, unsigned(length), opt(mode)))
            return false;
    } else if (m_icType == kChipU2rWindow && m_rtProtocol == kProtocolU2r && !m_u2rWorkaround
        && (top < 0xB8000000 || top > 0xB8160000)) {
        // Outside the range 0xB8000000 to 0xB8160000 this chip and protocol pair needs its control
        // register changed around the read. The old four bytes are kept so they can be put back.
        unsigned char kept[4] = {};
        if (!m_protocol->readBytes(kU2rControl, kept, 4, opt(mode)))
            return false;
        // Replaces the upper half of the last byte with 1 and keeps the rest, so a last byte of
        // 0xA5 becomes 0x15.
        unsigned char opened[4]
            = { kept[0], kept[1], kept[2], (unsigned char)((kept[3] & 0x0F) | 0x10) };
        if (!m_protocol->writeBytes(kU2rControl, opened, 4, opt(mode)))
            return false;
        // The pause comes between opening the window and the first access through it.
        CProtocol::Sleep(1);
        if (!m_protocol->readBytes(address, buffer, unsigned(length), opt(mode)))
            return false;
        // The restoring write decides the result, so the call can return false although the buffer
        // already holds the data.
        return m_protocol->writeBytes(kU2rControl, kept, 4, opt(mode));
    } else if (m_icType == kChipWithBridges && m_bridgeChip >= 1 && m_bridgeChip <= 5) {
        // The bridge number replaces address bits 20 to 23: with bridge 3, 0x18060100 becomes
        // 0x18360100.
        address = (address & 0xFF0FFFFF) | (unsigned(m_bridgeChip) << 20);
    }
    // For the SRAM window this is the second read, and it overwrites what the first one put into
    // the buffer.
    return m_protocol->readBytes(address, buffer, unsigned(length), opt(mode));
}

// Of the address rules in _BurstReadByte, writes apply just the bridge one. The word and half-word
// writes end up here, so the rule holds for them too.
bool CIoInstance::_BurstWriteByte(
    unsigned int address, unsigned char *data, long length, unsigned char mode)
{
    if (!m_protocol) {
        std::cout << "_BurstWriteByte" << __LINE__ << "check protocol fail" << std::endl;
        return false;
    }
    if (length < 0 || (length > 0 && !data))
        return false;
    mode = wordMode(mode);
    if (m_icType == kChipWithBridges && m_bridgeChip >= 1 && m_bridgeChip <= 5)
        address = (address & 0xFF0FFFFF) | (unsigned(m_bridgeChip) << 20);
    return m_protocol->writeBytes(address, data, unsigned(length), opt(mode));
}

// ---------------------------------------------------------------- word bursts

bool CIoInstance::_BurstReadWord(
    unsigned int address, unsigned int *words, long count, unsigned char mode)
{
    if (protocolMissing())
        return false;
    mode = wordMode(mode);
    // An empty or negative count succeeds without touching the chip, and the words pointer is not
    // looked at.
    if (count <= 0)
        return true;
    if (!words)
        return false;
    // A failed piece does not end the loop. Its words are filled with 0xDEADDEAD, the following
    // pieces are still read, and the call returns false at the end, so the caller can tell the
    // good parts from the bad.
    bool ok = true;
    unsigned char bytes[4 * kChunkWords];
    while (count > 0) {
        // 130 words are read as 64, 64 and 2, at the start address plus 0, 256 and 512 bytes.
        const long n = std::min(count, kChunkWords);
        if (_BurstReadByte(address, bytes, 4 * n, mode)) {
            unpackWords(bytes, n, words);
        } else {
            fillDead(words, size_t(n) * 4);
            ok = false;
        }
        words += n;
        count -= n;
        address += 4 * unsigned(n);
    }
    return ok;
}

bool CIoInstance::_BurstWriteWord(
    unsigned int address, unsigned int *words, long count, unsigned char mode)
{
    if (!m_protocol) {
        std::cout << "_BurstWriteWord" << __LINE__ << "check protocol fail" << std::endl;
        return false;
    }
    mode = wordMode(mode);
    if (count <= 0)
        return true;
    if (!words)
        return false;
    unsigned char bytes[4 * kChunkWords];
    while (count > 0) {
        const long n = std::min(count, kChunkWords);
        packWords(words, n, bytes);
        // Unlike the read, a write stops at the first failed piece. The pieces before it are
        // already on the chip.
        if (!_BurstWriteByte(address, bytes, 4 * n, mode))
            return false;
        words += n;
        count -= n;
        address += 4 * unsigned(n);
    }
    return true;
}

bool CIoInstance::_BurstReadHalfWord(
    unsigned int address, unsigned short *values, long count, unsigned char mode)
{
    if (protocolMissing())
        return false;
    mode = wordMode(mode);
    // Zero half-words count as success and a negative count as failure, whereas the word bursts
    // accept both.
    if (count <= 0)
        return count == 0;
    if (!values)
        return false;
    bool ok = true;
    unsigned char bytes[2 * kChunkHalfWords];
    for (long done = 0; done < count;) {
        const long n = std::min(count - done, kChunkHalfWords);
        // The address is worked out from the values already done: 200 half-words go as 128 and
        // then 72, the second piece 256 bytes further on.
        if (_BurstReadByte(address + 2 * unsigned(done), bytes, 2 * n, mode)) {
            // The chip's bytes arrive high byte first. Swapping each pair lets them be copied
            // straight into shorts on a little-endian host, so 12 34 becomes 0x1234.
            unitReverse(bytes, unsigned(2 * n), 2);
            std::copy(bytes, bytes + 2 * n, reinterpret_cast<unsigned char *>(values + done));
        } else {
            fillDead(values + done, size_t(n) * 2);
            ok = false;
        }
        done += n;
    }
    return ok;
}

bool CIoInstance::_BurstWriteHalfWord(
    unsigned int address, unsigned short *values, long count, unsigned char mode)
{
    if (protocolMissing())
        return false;
    mode = wordMode(mode);
    if (count <= 0)
        return count == 0;
    if (!values)
        return false;
    unsigned char bytes[2 * kChunkHalfWords];
    for (long done = 0; done < count;) {
        const long n = std::min(count - done, kChunkHalfWords);
        const auto *src = reinterpret_cast<const unsigned char *>(values + done);
        // The swap is done on a copy, which leaves the caller's values as they were.
        std::copy(src, src + 2 * n, bytes);
        unitReverse(bytes, unsigned(2 * n), 2);
        if (!_BurstWriteByte(address + 2 * unsigned(done), bytes, 2 * n, mode))
            return false;
        done += n;
    }
    return true;
}

// ---------------------------------------------------------------- I2C and word transfers

bool CIoInstance::_BurstReadI2CW(unsigned int address, unsigned int *words, long count)
{
    // Here a count of zero is a failure, unlike in _BurstReadWord.
    if (protocolMissing() || count <= 0 || !words)
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 4, 0);
    const bool ok = m_protocol->readBytesI2C(address, bytes.data(), unsigned(bytes.size()));
    // The words are unpacked before the result is returned, so the caller's array is overwritten
    // even when the read failed. Bytes the protocol did not deliver show up as zero.
    unpackWords(bytes.data(), count, words);
    return ok;
}

bool CIoInstance::_BurstWriteI2CW(unsigned int address, unsigned int *words, long count)
{
    if (protocolMissing() || count <= 0 || !words)
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 4);
    packWords(words, count, bytes.data());
    return m_protocol->writeBytesI2C(address, bytes.data(), unsigned(bytes.size()));
}

bool CIoInstance::_BurstReadI2CHW(unsigned int address, unsigned short *values, long count)
{
    if (!values || count <= 0)
        return false;
    if (protocolMissing())
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 2, 0);
    if (!m_protocol->readBytesI2C(address, bytes.data(), unsigned(bytes.size()))) {
        // A failed read marks the values 0xDEAD, where the word version above leaves zeros or
        // partial data.
        fillDead(values, bytes.size());
        return false;
    }
    // Built by shifting, high byte first, so this does not depend on the host's byte order as the
    // half-word bursts do.
    for (long i = 0; i < count; ++i)
        values[i] = (unsigned short)(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    return true;
}

bool CIoInstance::_BurstWriteI2CHW(unsigned int address, unsigned short *values, long count)
{
    if (!values || count <= 0)
        return false;
    if (protocolMissing())
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 2);
    for (long i = 0; i < count; ++i) {
        bytes[2 * i] = (unsigned char)(values[i] >> 8);
        bytes[2 * i + 1] = (unsigned char)values[i];
    }
    return m_protocol->writeBytesI2C(address, bytes.data(), unsigned(bytes.size()));
}

bool CIoInstance::_SendWords(unsigned int *words, long count)
{
    if (protocolMissing() || count <= 0 || !words)
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 4);
    packWords(words, count, bytes.data());
    return m_protocol->sendBytes(bytes.data(), unsigned(bytes.size()));
}

// Takes whatever arrives as success as long as it is at least one byte. If 6 of 8 bytes come, the
// second word holds its upper half and zeros below. A caller that needs complete words cannot tell
// from the result.
bool CIoInstance::_AccpetWords(unsigned int *words, long count)
{
    if (protocolMissing() || count <= 0 || !words)
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 4, 0);
    const unsigned int got = m_protocol->acceptBytes(bytes.data(), unsigned(bytes.size()));
    unpackWords(bytes.data(), count, words);
    return got > 0;
}

// Packs masks and bits in the same byte order as the word bursts, so each mask byte meets the
// register byte it belongs to, and passes the length on in bytes: 3 words become 12.
bool CIoInstance::_RegsMaskWord(unsigned int address, unsigned int *andMasks, unsigned int *orBits,
    long count, unsigned char mode)
{
    if (count <= 0 || !andMasks || !orBits)
        return false;
    std::vector<unsigned char> masks(size_t(count) * 4), bits(size_t(count) * 4);
    packWords(andMasks, count, masks.data());
    packWords(orBits, count, bits.data());
    return _RegsMaskByte(address, masks.data(), bits.data(), count * 4, mode);
}

void CIoInstance::unitReverse(unsigned char *buffer, unsigned int length, unsigned int unit)
{
    if (!buffer || unit == 0 || unit > length)
        return;
    // Whole units alone are reversed: with length 7 and unit 2 the last byte stays as it is.
    for (unsigned int u = 0; u + unit <= length; u += unit)
        std::reverse(buffer + u, buffer + u + unit);
}

// ---------------------------------------------------------------- single registers

unsigned char CIoInstance::_ReadByte(unsigned int address, unsigned char mode)
{
    unsigned char value = 0;
    // Failure gives 255, which a register may also hold. Use _BurstReadByte where the two must be
    // told apart.
    return _BurstReadByte(address, &value, 1, mode) ? value : 255;
}

// Returns 0xDEADDEAD on failure, so a register holding that value looks the same as a failed read.
unsigned int CIoInstance::_ReadWord(unsigned int address)
{
    unsigned int value = 0;
    return _BurstReadWord(address, &value, 1, kWordMode) ? value : 0xDEADDEAD;
}

// Bit 0 of the mode selects a single-byte write. Otherwise bit 2 selects a whole word with the
// value in its low byte and zeros in the other three, which overwrites the rest of the register.
// With neither bit set nothing is written. The outcome is not reported.
void CIoInstance::_WriteByte(unsigned int address, unsigned char value, unsigned char mode)
{
    if (mode & 0x01) {
        _BurstWriteByte(address, &value, 1, mode);
    } else if (mode & 0x04) {
        unsigned char word[4] = { 0, 0, 0, value };
        _BurstWriteByte(address, word, 4, mode);
    }
}

bool CIoInstance::_WriteWord(unsigned int address, unsigned int value, unsigned char mode)
{
    return _BurstWriteWord(address, &value, 1, mode);
}

bool CIoInstance::_rtd_outl(unsigned int address, unsigned int value)
{
    return _WriteWord(address, value, kWordMode);
}

// Replaces bits lsb to msb by reading, changing and writing the word. With msb 7, lsb 4 and value
// 5, an old 0x1234 becomes 0x1254. The value is not cut to the field, so the caller must pass one
// that fits.
bool CIoInstance::_rtd_part_outl(
    unsigned int address, unsigned int msb, unsigned int lsb, unsigned int value)
{
    if (msb > 31 || lsb > msb)
        return false;
    unsigned int old = 0;
    if (!_BurstReadWord(address, &old, 1, kWordMode))
        return false;
    const unsigned int width = msb - lsb + 1;
    // A full 32-bit field is handled apart because shifting a 32-bit value by 32 is undefined.
    const unsigned int field = (width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1)) << lsb;
    unsigned int now = (old & ~field) | (value << lsb);
    return _BurstWriteWord(address, &now, 1, kWordMode);
}

bool CIoInstance::_rtd_maskl(unsigned int address, unsigned int andMask, unsigned int orBits)
{
    unsigned int old = 0;
    if (!_BurstReadWord(address, &old, 1, kWordMode))
        return false;
    // The OR comes last, so a bit set in orBits ends up set whatever andMask says.
    unsigned int now = (old & andMask) | orBits;
    return _BurstWriteWord(address, &now, 1, kWordMode);
}

// Accepts the two bit numbers in either order and limits them to the word. Bits 4 and 7, or 7 and
// 4, give below = 0xF, above = 0xFFFFFF00 and keep = 0xFFFFFF0F.
bool CIoInstance::BurstWriteBits(unsigned long address, unsigned long bitA, unsigned long bitB,
    unsigned long value, unsigned char mode)
{
    const unsigned long h = std::min(bitB, 31UL);
    const unsigned long low = std::min(bitA, h);
    const unsigned long high = std::max(bitA, h);
    // The end cases avoid a shift by 32, which is undefined: a field starting at bit 0 has nothing
    // below it and one reaching bit 31 has nothing above.
    const unsigned int below = low == 0 ? 0u : (0xFFFFFFFFu >> (32 - low));
    const unsigned int above = high >= 31 ? 0u : (0xFFFFFFFFu << (high + 1));
    const unsigned int keep = below | above;
    unsigned int old = 0;
    if (!_BurstReadWord(unsigned(address), &old, 1, mode))
        return false;
    // The new value is cut to the field, so excess high bits do not spill into its neighbours as
    // they could in _rtd_part_outl.
    unsigned int now = (old & keep) | ((unsigned(value) << low) & ~keep);
    return _BurstWriteWord(unsigned(address), &now, 1, mode);
}

bool CIoInstance::writeAndReadRegister(unsigned int address, unsigned int value)
{
    if (!_BurstWriteWord(address, &value, 1, kWordMode))
        return false;
    unsigned int back = 0;
    // The read's result needs no check of its own: a failed read leaves 0xDEADDEAD in back, which
    // differs from the value written unless that is the same marker.
    _BurstReadWord(address, &back, 1, kWordMode);
    return back == value;
}

// ---------------------------------------------------------------- watchdog

bool CIoInstance::clearWdgRegs()
{
    // Both ends are included, which makes 16 registers of four bytes. The first failed write ends
    // the loop with the later ones untouched.
    for (unsigned int a = 0x18060100; a <= 0x1806013C; a += 4) {
        if (!_rtd_outl(a, 0))
            return false;
    }
    return true;
}

// Writes three registers in the order of the table. The first value depends on the count:
// 0x11000000 still gives 0xA5, and from 0x11000001 on it is 0x1000A5. The count itself goes out
// last.
bool CIoInstance::initWdog(unsigned int count)
{
    struct Step
    {
        unsigned int address;
        unsigned int value;
        // Remembers the table row's source line, so the failure message can say which step broke.
        int line;
    };
    const Step steps[] = {
        { 0x18062204, count >= 0x11000001 ? 0x1000A5u : 0xA5u, __LINE__ },
        { 0x18062208, 1, __LINE__ },
        { 0x18062210, count, __LINE__ },
    };
    for (const Step &s : steps) {
        if (!_rtd_outl(s.address, s.value)) {
            std::cout << QStringLiteral("%1_%2_Register Access fail!(0x%3--%4)")
                             .arg("initWdog")
                             .arg(s.line)
                             .arg(s.address, 8, 16, QChar('0'))
                             .arg(QString::fromStdString(lastError(true)))
                             .toStdString();
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- stop and run

bool CIoInstance::_StopByMode(void *handler, bool flag)
{
    if (protocolMissing())
        return false;
    // The status is 3 while a stop is under way, then 1 for stopped or 0 for failed; _RunByMode
    // sets 2. If the port cannot be opened, the call returns with 3 still in place.
    m_fwStatus = 3;
    if (!tryOpenPort())
        return false;
    m_protocol->setStopMode(m_setStatus != 11);
    // Without automatic mode nothing is sent to the chip, and the stop counts as done.
    bool stopped = m_autoMode ? m_protocol->stop(flag) : true;
    // For these two settings a failed stop is tried once more after letting the firmware run.
    // _RunByMode may close the port, so it has to be opened again before the second attempt.
    if (!stopped && (m_setStatus == 9 || m_setStatus == 10)) {
        _RunByMode(nullptr);
        if (!tryOpenPort())
            return false;
        stopped = m_autoMode ? m_protocol->stop(flag) : true;
    }
    // Set after the retry, because _RunByMode has changed the status to 2 and cleared the handler
    // by then. The handler is stored whether or not the stop worked.
    m_fwStatus = stopped ? 1 : 0;
    m_appHandler = handler;
    return stopped;
}

// Succeeds whenever a protocol is present, since the result of run is not looked at. In connect
// mode the port is closed afterwards, so the next _StopByMode has to open it again.
bool CIoInstance::_RunByMode(void *)
{
    if (protocolMissing())
        return false;
    if (m_autoMode)
        m_protocol->run();
    m_fwStatus = 2;
    if (m_connectMode && m_port && m_port->isOpen())
        m_port->close();
    m_appHandler = nullptr;
    return true;
}

// Stops directly through the protocol, regardless of automatic mode and without updating the
// firmware status. The slave address, 0 when no settings are given, is set on the port first so
// that the stop uses it.
bool CIoInstance::_Stop(Para_RW *settings, bool flag)
{
    if (!portOnDemand())
        return false;
    const int slave = settings ? settings->slaveAddress : 0;
    AArray p;
    p.insert("slave-address", slave);
    m_port->setParam(p);
    insertParam("i2c", "slave-address", AArray::Value(slave));
    if (protocolMissing())
        return false;
    return m_protocol->stop(flag);
}

bool CIoInstance::_Run()
{
    return !protocolMissing() && m_protocol->run();
}
