// Direct access to the Sunplus camera chip of the maker's webcams: the chip's registers are
// read and written through two controls of a vendor extension unit (unit 3 or 4) on the
// webcam's video-control interface. The requests go through the platform's UsbHost as UVC
// class requests, the road uvcvideo serves while another program streams.
//
// Results are ints, as the callers expect: 0 success, a negative -errno of the failed request,
// or the documented small codes of each operation. Nothing throws.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wyb::platform {
class UsbDevice;
}

// One attached USB device as the registry lists it.
struct _devList
{
    std::int32_t vendorId = 0;
    std::int32_t productId = 0;
    std::uint32_t locationId = 0;
};

// The first video-control interface of one opened webcam.
struct VideoControlInterface
{
    std::unique_ptr<wyb::platform::UsbDevice> device;
    int interfaceNumber = 0;
};
using VideoControlInterfacePtr = std::shared_ptr<VideoControlInterface>;

// ---- firmware transfers: progress channels (SunplusFirmware.cpp) ------------------------
// The long flash and firmware procedures report through three channels a caller may leave
// out: a stage byte (kStage*), a percent byte and a callback taking the progress value.
using FirmwareProgress = std::function<void(unsigned)>;
inline constexpr std::uint8_t kStageStarted = 22;
inline constexpr std::uint8_t kStageWriting = 23;
inline constexpr std::uint8_t kStageChecking = 24;
inline constexpr std::uint8_t kStageFinished = 25;
inline constexpr std::uint8_t kStageSecondPhase = 26;
inline constexpr std::uint8_t kStageFailed = 27;
// Refusals of the transfer entry points, before anything is sent: another program streams
// from the webcam, or a driver is bound and the caller has not confirmed that the camera may
// disconnect for the update.
inline constexpr int kTransferStreaming = -16; // -EBUSY
inline constexpr int kTransferNotConfirmed = -13; // -EACCES
// ---- end of firmware transfer declarations ----------------------------------------------

// ---- flash access: shared types (SunplusFlash.cpp) --------------------------------------

// Writing it to register 0x2025 asserts the flash chip select; 2 - sf_CS_active releases it.
inline constexpr std::uint8_t sf_CS_active = 0;

// Result of a busy wait that never saw the flash idle, and of the flash operations it ends.
inline constexpr int kFlashBusyTimeout = -110; // -ETIMEDOUT
// Result of a flash operation on a core that has no register unit (never initialised).
inline constexpr int kFlashNoUnit = -19; // -ENODEV
// Result of an erase that would address flash beyond the identified chip.
inline constexpr int kFlashOutOfRange = -34; // -ERANGE
// Result of a register-engine flash write that did not complete.
inline constexpr int kFlashTransferFailed = -5; // -EIO
// Refusal of write protection for unknown flash types and chips that protect themselves.
inline constexpr int kFlashProtectRefused = 160;

// One flash transfer on the register engine: address high byte first, up to 32 data bytes.
struct SF_DOWNDATA
{
    std::uint8_t address[3] = {};
    std::uint8_t data[32] = {};
    std::uint16_t length = 0;
};

// The open device's USB identity.
struct info_camera_os
{
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t release = 0;
    std::uint32_t locationId = 0;
};

// The serial-flash command sets: read, fast read, read status, write enable, write disable,
// sector erase, block erase, chip erase, program, auto-increment program, enable write status,
// write status, program mode. 0xFF: the flash has no such command.
using SfCommandSet = std::uint8_t[13];
extern const SfCommandSet SF_MX_CMD;
extern const SfCommandSet SF_SST_CMD;
extern const SfCommandSet SF_PMC_CMD;
extern const SfCommandSet SF_EON_CMD;
extern const SfCommandSet SF_AMIC_CMD;
extern const SfCommandSet SF_ATM_CMD;
extern const SfCommandSet SF_MX32_CMD;
extern const SfCommandSet SF_ST_CMD;
// ---- end of flash access: shared types --------------------------------------------------

// One extension unit: the raw UVC class requests on one interface.
class extunit
{
public:
    static constexpr int kAsicUnclassified = 100;

    int XU_SET_DEV(VideoControlInterfacePtr interface);
    int XU_SET_WINDEX(std::uint16_t wIndex);
    // GET_LEN, 2 bytes read little-endian into `length`; left as it was on failure.
    int XU_GET_LEN(std::uint16_t wValue, std::uint32_t &length);
    int XU_GET_CUR(std::uint16_t wValue, std::uint16_t length, std::uint8_t *data);
    int XU_SET_CUR(std::uint16_t wValue, std::uint16_t length, std::uint8_t *data);

    std::uint32_t wIndex() const { return m_wIndex; }
    int asicType() const { return m_asicType; }
    void setAsicType(int type) { m_asicType = type; }
    const VideoControlInterfacePtr &interface() const { return m_interface; }

private:
    int request(std::uint8_t requestType, std::uint8_t code, std::uint16_t wValue,
        std::uint16_t length, std::uint8_t *data);

    std::uint32_t m_wIndex = 0;
    int m_asicType = kAsicUnclassified;
    VideoControlInterfacePtr m_interface;
};

// The register protocol over one extension unit.
class core
{
public:
    core() = default;
    ~core();
    core(const core &) = delete;
    core &operator=(const core &) = delete;

    // SET_CUR of the address on selector 2, then SET_CUR of the value on selector 3. The
    // status of the second request.
    int Register_Write(std::uint16_t address, std::uint8_t value);
    // SET_CUR of the address on selector 2, then GET_CUR of selector 3. `value` receives the
    // register only when the read succeeded; a failed read leaves it as the caller set it.
    int Register_Read(std::uint16_t address, std::uint8_t &value);
    // Reads the sensor registers of the chip's type once per initialisation: 0, 1 for a type
    // without them, or the first failed read's status.
    int getDefaultSensorInit();

    // ---- flash access (SunplusFlash.cpp) ------------------------------------------------
    // Every operation answers kFlashNoUnit (bool ones false, address ones 0xFFFF) and sends
    // nothing when the core has no register unit.

    // The command family of a flash type: 0 MX, 1 SST, 2 PMC, 3 EON, 4 AMIC, 5 ATM, 6 MX32,
    // 10 for the special type 73.
    std::uint8_t GetSfType(std::uint8_t flashType) const;
    // Loads the family's command set into the chip and records the family; the status of the
    // closing GET_LEN of the flash data selector.
    int SetFlashType(std::uint8_t flashType);
    // The same for the recorded family (MX32 loads the MX set here).
    int SetFlashType();
    // The size of a flash type in bytes; 0.
    int GetFlashSize(std::uint8_t flashType, std::uint32_t &size) const;
    // Reads a 3-byte id reply for `command` on the chip's command path.
    bool ReadSF_Method(std::uint8_t out[3], std::uint8_t command);
    // The 056 engine's JEDEC, then manufacturer, then signature read: true on a real reply.
    bool ReadSF_Method_056(std::uint8_t out[3]);

    // SPI master commands through registers 0x2020 to 0x2025.
    int sfWREN();
    int sfWRDI();
    int sfEWSR();
    // The flash status byte once write-in-progress cleared; still set when the wait ran out.
    std::uint8_t sfRDSR();
    // The status byte read after writing `value` (at once when it already holds it).
    std::uint8_t sfWRSR(std::uint8_t value, bool useEwsr);
    // Bounded: 0 once idle, kFlashBusyTimeout when the engine stayed busy or failed ten reads.
    int sfSpiBusyWait();
    int AAF056_sfSpiBusyWait();
    bool sfPageProgram(SF_DOWNDATA &data);
    int sfReadBytes(SF_DOWNDATA &data);

    // 0, or kFlashProtectRefused.
    int c_SetSF_WProtect_ON(std::uint8_t flashType);
    int c_SetSF_WProtect_OFF(std::uint8_t flashType);
    // 0, or 1 when the flash did not answer or a register write failed.
    int AAF056_Flash_Unlock(std::uint8_t flashType);
    bool SoftReset();
    int AAF056_POST_RESET();

    // Small transfers through the 64-byte flash window.
    int ReadSF_wXU(std::uint16_t address, std::uint16_t length, std::uint8_t *out);
    int WriteSF_wXU(std::uint16_t address, std::uint16_t length, const std::uint8_t *data);
    int ReadSF_wReg(std::uint16_t address, std::uint16_t length, std::uint8_t *buffer);
    int WriteSF_wReg(std::uint16_t address, std::uint16_t length, const std::uint8_t *buffer);
    // Erases the 4 KB sector `sector`; kFlashOutOfRange without a request when the flash was
    // identified and the sector lies beyond it (the chip would wrap to the first sectors).
    int SectorErase(int sector);
    int my_Erase_SF(std::uint16_t address, std::uint8_t flashType);
    // Address-access transfers of `length` bytes (the chunk length of the flash data selector).
    int SF_ADDR_ACCESS_CONTROL_WRITE(
        std::uint32_t address, std::uint16_t length, const std::uint8_t *data);
    int SF_ADDR_ACCESS_CONTROL_READ(std::uint32_t address, std::uint16_t length, std::uint8_t *out);
    // 32-bit chip memory words; the flash is mapped at 0x800000, each word byte-reversed.
    int Register_Read_Leng4(std::uint32_t address, std::uint8_t out[4]);
    int Register_Write_Leng4(std::uint32_t address, const std::uint8_t data[4]);
    int Sensor_Register_Read(std::uint16_t address, std::uint16_t &value);
    int Sensor_Register_Write(std::uint16_t address, std::uint16_t value);
    // Flash addresses of the settings and serial-number sectors; 0xFFFF = none.
    std::uint16_t getS3S4Addr();
    std::uint16_t getSNAddr();

    // Sectors a download erases: the image's sectors, or with `wholeFlash` every sector of
    // the flash type's size (never one past its end, which the chip would wrap to sector 0).
    int DownloadSectorCount(std::uint32_t length, std::uint8_t flashType, bool wholeFlash) const;

    // Device side of the 056 layout: code offset from register 0x20D9 (0x8000 or 0), and the
    // custom sector found in the device's flash (kFirmwareImageError when there is none).
    int GetDeviceCodeOffset_056(std::uint32_t &offset);
    int GetDeviceCustomSector_056(std::uint32_t &offset);

    std::uint8_t sfType = 0; // recorded command family, 0 = MX
    std::uint8_t *stage = nullptr; // stage byte of the multi-chip download; not owned
    std::unique_ptr<std::uint8_t[]> flashBuffer; // owned; no operation fills it
    // Size of the flash identification found, 0 while unknown: erases stay inside it.
    std::uint32_t identifiedFlashSize = 0;
    // ---- end of flash access ------------------------------------------------------------

    // ---- firmware download and upload (SunplusFirmware.cpp) ------------------------------
    // Images are changed in place where the procedures say so; every image access is bounded
    // by the length given. Upload buffers must hold the range read.
    // Writes the family byte of the flash into the image where the chip reads it.
    bool Change_sf_type(std::uint8_t *image, std::uint32_t length, std::uint8_t flashType);
    bool Download_FW_MX32(std::uint8_t *image, std::uint32_t length, std::uint8_t *imageChecksum,
        std::uint8_t *deviceChecksum, std::uint8_t *stage, const FirmwareProgress &progress,
        bool wholeFlash);
    bool BasicDownloadMX32(const std::uint8_t *buffer, std::uint32_t start, std::uint32_t end,
        std::uint8_t *stage, const FirmwareProgress &progress);
    bool WriteMX32Sector(const std::uint8_t *data, std::uint32_t address);
    // Reads the flash back and compares the range of `mode` (1 to 4, else the first `mode`
    // bytes) with the image of `length` bytes.
    bool check_Download(
        const std::uint8_t *image, std::uint32_t length, std::uint8_t flashType, int mode);
    bool BasicUploadSF(std::uint8_t *out, std::uint8_t flashType, std::uint32_t start,
        std::uint32_t end, const FirmwareProgress &progress);
    bool BasicDownloadSF(const std::uint8_t *image, std::uint8_t flashType, std::uint32_t start,
        std::uint32_t end, std::uint8_t *stage, const FirmwareProgress &progress);
    int Download_FW_056(const std::uint8_t *image, std::uint32_t length, std::uint8_t flashType,
        std::uint8_t *stage, std::uint8_t *percent, const FirmwareProgress &progress,
        bool wholeFlash);

    // ---- download-mode transfers (SunplusDownloadMode.cpp) -------------------------------
    int DownloadFWMCM(std::uint8_t *image, std::uint32_t length, std::uint8_t *stage,
        std::uint8_t *percent, const FirmwareProgress &progress, std::uint8_t bootMode,
        std::uint8_t imageMode, bool leaveDownloadMode);
    int Download_FW_MCM(std::uint8_t *image, std::uint32_t length, std::uint8_t bootMode,
        std::uint8_t imageMode, std::uint8_t *percent, const FirmwareProgress &progress);
    int c_Download_FW(std::uint8_t *image, std::uint32_t length, std::uint8_t flashType,
        std::uint8_t *imageChecksum, std::uint8_t *deviceChecksum, std::uint8_t *stage,
        const FirmwareProgress &progress, bool wholeFlash);
    bool BasicUploadMCM(std::uint8_t *out, std::uint32_t start, std::uint32_t end);
    // ---- end of firmware declarations ---------------------------------------------------

    struct SensorEntry
    {
        std::uint8_t bytes[5] = {};
    };

    extunit *registerUnit = nullptr; // owned
    VideoControlInterfacePtr interface;
    std::int32_t sensorInitRead = 0;
    SensorEntry sensorInit[4];
};

class SunplusCamera
{
public:
    SunplusCamera();
    ~SunplusCamera();
    SunplusCamera(const SunplusCamera &) = delete;
    SunplusCamera &operator=(const SunplusCamera &) = delete;

    // 0 ready; 1 no video-control interface; -2 no extension unit; -1 chip not recognised.
    int SunplusCamera_Init(int vendorId, int productId);
    int SunplusCamera_Init(VideoControlInterfacePtr interface);
    int SunplusCamera_Init(unsigned locationId);
    int SunplusCamera_Init();
    int SunplusCamera_UnInit();
    // -1 without an interface, else the register read's status.
    int GetASICRegister(std::uint16_t address, std::uint8_t &value);
    int SetASICRegister(std::uint16_t address, std::uint8_t value);
    int GetVersion();

    // ---- flash access (SunplusFlash.cpp) ------------------------------------------------
    // Each answers -1 and sends nothing without a core or a video-control interface.
    int GetSensorRegister(std::uint16_t address, std::uint16_t &value);
    int SetSensorRegister(std::uint16_t address, std::uint16_t value);
    int Get_ASICType(std::uint8_t &type);
    int Get_FlashSize(std::uint8_t flashType, std::uint32_t &size);
    // 1 when the id read succeeded, else 0.
    int Get_FlashID(std::uint8_t command, std::uint8_t out[3]);
    // Identifies the flash chip: 0, `flashType` 0 when no row matched.
    int Get_FlashType(std::uint8_t &flashType);
    int SetSF_WProtect_ON(std::uint8_t flashType);
    int SetSF_WProtect_OFF(std::uint8_t flashType);
    int Get_information_OS(info_camera_os &info);
    int PreReset();
    // ---- end of flash access ------------------------------------------------------------

    // ---- firmware download and upload (SunplusFirmware.cpp) ------------------------------
    // Flash and download-mode transfers take the webcam away from its driver for their length.
    // They refuse while another program streams (kTransferStreaming) and, while a driver is
    // bound, until the caller confirms that the camera may disconnect (kTransferNotConfirmed).
    void setDisconnectConfirmed(bool confirmed) { m_disconnectConfirmed = confirmed; }
    bool disconnectConfirmed() const { return m_disconnectConfirmed; }

    // 0 downloaded; negative codes and two positive values (see SunplusFirmware.cpp).
    int Download_FW(std::uint8_t *image, std::uint32_t length, std::uint8_t flashType,
        std::uint8_t *imageChecksum, std::uint8_t *deviceChecksum, std::uint8_t *stage,
        std::uint8_t *percent, const FirmwareProgress &progress, bool wholeFlash, bool reset);
    // Reads at least 64 KB (smaller sizes count as 0x10000): `out` must hold that much.
    int Upload_FW(std::uint8_t *out, std::uint8_t flashType, std::uint32_t size,
        const FirmwareProgress &progress);
    int Write_Sector(const std::uint8_t *data, int sector, std::uint8_t flashType);
    int Upload_Sector(std::uint8_t *out, int sector, std::uint8_t flashType);

    // ---- download-mode transfers (SunplusDownloadMode.cpp) -------------------------------
    int Download_FW_MCM(std::uint8_t *image, std::uint32_t length, std::uint8_t *imageChecksum,
        std::uint8_t *deviceChecksum, std::uint8_t *stage, std::uint8_t *percent,
        const FirmwareProgress &progress);
    // ---- end of firmware declarations ---------------------------------------------------

    // The chip's classification (100 when not recognised), or -1 without a core.
    int asicType() const;
    core *chipCore() const { return m_core; }

private:
    void ensureCore();
    int initAttached(int vendorId, int productId);

    // ---- firmware transfers (SunplusFirmware.cpp, SunplusDownloadMode.cpp) --------------
    // The multi-chip download behind the transfer gate.
    int downloadMultiChip(std::uint8_t *image, std::uint32_t length, std::uint8_t *imageChecksum,
        std::uint8_t *deviceChecksum, std::uint8_t *stage, std::uint8_t *percent,
        const FirmwareProgress &progress);
    // Restarts a 056 chip as its update-mode device on the same interface and reads the flash
    // data chunk length: 0, or 1 when either failed.
    int enterUpdateMode(std::uint32_t &chunk);
    bool m_disconnectConfirmed = false;
    // ---- end of firmware transfers ------------------------------------------------------

    core *m_core = nullptr;
};

std::vector<_devList> getDeviceList();
VideoControlInterfacePtr initWithVidPid(std::uint32_t vendorId, std::uint32_t productId);
VideoControlInterfacePtr initWithLocationID(std::uint32_t locationId);
VideoControlInterfacePtr getControlInferaceWithDeviceInterface(
    std::unique_ptr<wyb::platform::UsbDevice> device);
// True when a GET_LEN on that wIndex and wValue succeeds with exactly the expected length.
bool FindXU_ByID(extunit *unit, int wIndex, std::uint16_t wValue, std::uint32_t expected);

// ---- flash access: free functions (SunplusFlash.cpp) ------------------------------------
// True for flash types 0 to 72; other values print a message and fail.
bool CHKInputFlashType(std::uint8_t flashType);
// The pauses of the flash procedures, scaled by Delays (a test's virtual clock sees the
// waits of a millisecond and more).
void chipPause(std::chrono::microseconds wait);
// ---- end of flash access: free functions ------------------------------------------------
