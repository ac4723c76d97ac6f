// Simulated firmware of the maker's UVC extension unit: the selector blocks (state, general
// settings, versions, volume, colour range, EDID, webcam features, request and answer block,
// Krestel status) with the behaviour the cards show when the host writes them.
#pragma once

#include "SimUnitHandler.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace wyb::platform::sim {

class SimUsbDevice;

// Thread-safe: the device calls handleRequest with its lock held; the test accessors take the
// handler's own lock, so a test may change a block while a controller thread is using it.
class SimMakerFirmware : public SimUnitHandler
{
public:
    // Selectors the firmware models; every one answers with a block of its default length.
    static constexpr std::uint8_t kState = 10;
    static constexpr std::uint8_t kSettings = 11;
    static constexpr std::uint8_t kVersion = 12;
    static constexpr std::uint8_t kVolume = 13;
    static constexpr std::uint8_t kNoiseReduction = 14;
    static constexpr std::uint8_t kColorRange = 16;
    static constexpr std::uint8_t kCodec = 17;
    static constexpr std::uint8_t kPreview = 18;
    static constexpr std::uint8_t kEdid = 19;
    static constexpr std::uint8_t kWebcamVersion = 20;
    static constexpr std::uint8_t kCamera = 21;
    static constexpr std::uint8_t kFramingStatus = 24;
    static constexpr std::uint8_t kRequest = 26;
    static constexpr std::uint8_t kKrestel = 30;
    // The one model whose EDID block copies the presented EDID, and its length.
    static constexpr std::uint16_t kJasornProductId = 0x1515;
    static constexpr std::size_t kPresentedEdidLength = 128;

    SimMakerFirmware();

    int handleRequest(SimUsbDevice &device, const SimControlRequest &request) override;

    // Replaces a selector's block (its length becomes the GET_LEN answer).
    void setBlock(std::uint8_t selector, std::vector<std::uint8_t> block);
    std::vector<std::uint8_t> block(std::uint8_t selector) const;
    // The 128-byte EDID the card presents; the Jasorn block copies it on request.
    void setPresentedEdid(std::vector<std::uint8_t> edid);
    std::vector<std::uint8_t> presentedEdid() const;

    // Extension-unit id of a maker model by USB ids; 0 when the model has none.
    static std::uint8_t unitIdFor(std::uint16_t vendorId, std::uint16_t productId);
    // Attaches a firmware to the device when it is a maker model whose description carries
    // its extension unit; answers the handler or nullptr.
    static std::shared_ptr<SimMakerFirmware> attach(SimUsbDevice &device);
    // bmControls of an extension unit that exposes every selector the firmware models.
    static std::vector<std::uint8_t> extensionControls();

private:
    void applySettings(std::vector<std::uint8_t> &block);
    void applyEdid(std::vector<std::uint8_t> &block);
    void applyRequest(const std::vector<std::uint8_t> &written);

    mutable std::mutex m_lock;
    std::map<std::uint8_t, std::vector<std::uint8_t>> m_blocks;
    std::vector<std::uint8_t> m_factoryEdid;
    std::vector<std::uint8_t> m_edid;
    // Request block state: the answer of the last query and the values it reports.
    std::vector<std::uint8_t> m_answer;
    std::uint8_t m_awbFirst = 0x40;
    std::uint8_t m_awbSecond = 0x20;
    std::uint8_t m_ainrLevel = 5;
    std::uint8_t m_framing[12] = {};
    std::uint8_t m_wbStatus = 1;
    std::uint16_t m_wbValue = 5000;
    std::uint8_t m_checkerStatus = 0;
    std::uint16_t m_checkerValue = 0;
};

} // namespace wyb::platform::sim
