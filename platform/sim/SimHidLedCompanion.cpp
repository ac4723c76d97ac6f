// Simulated LED companion.
#include "SimHidLedCompanion.h"

#include "SimModelRegistry.h"
#include "SimUsbDevice.h"

#include <algorithm>
#include <cstring>

namespace wyb::platform::sim {

namespace {
// Records the effect and colour reports a host sends and answers its queries. setFeature() either
// stores an effect or prepares an input report, which getInput() delivers once; output() stores
// colours. Tests read the outcome through effect(), where the counters also reveal repeated
// reports with unchanged values.
constexpr std::uint8_t kReportId = 0x75;
}

SimHidLedCompanion::SimHidLedCompanion(std::uint16_t productId, std::uint16_t usagePage)
    : SimHidFunction(0x07CA, productId, L"", usagePage)
{
    m_version[0] = kReportId;
    m_version[1] = 0x10;
    m_version[5] = 1;
    m_version[6] = 4;
}

void SimHidLedCompanion::setupModel(SimUsbDevice &device)
{
    if (device.vendorId() != 0x07CA)
        return;
    // Only these three cards get a companion; it carries its own product id, not that of the card.
    std::uint16_t companion = 0;
    switch (device.productId()) {
    case 0x0535: companion = 0xF535; break;
    case 0x2553: companion = 0xD553; break;
    case 0x0575: companion = 0xE575; break;
    default: return;
    }
    attach(device, std::make_shared<SimHidLedCompanion>(companion));
}

SimLedEffect SimHidLedCompanion::effect() const
{
    std::lock_guard guard(m_lock);
    return m_effect;
}

void SimHidLedCompanion::setDynamicLighting(bool on)
{
    std::lock_guard guard(m_lock);
    m_dynamic = on;
}

void SimHidLedCompanion::setVersionAnswer(std::array<std::uint8_t, 65> answer)
{
    std::lock_guard guard(m_lock);
    m_version = answer;
}

int SimHidLedCompanion::output(const std::uint8_t *data, std::size_t length)
{
    // Five bytes cover the report id, the command and the three colour bytes read below.
    if (length < 5 || data[0] != kReportId || data[1] != 0x30)
        return -1;
    m_effect.color = {data[2], data[3], data[4]};
    ++m_effect.colors;
    return static_cast<int>(length);
}

int SimHidLedCompanion::setFeature(const std::uint8_t *data, std::size_t length)
{
    if (length < 8 || data[0] != kReportId)
        return -1;
    if (data[1] == 0x10) {
        m_input.fill(0);
        // Selector 0x04 asks for dynamic lighting, answered with 2 for on and 1 for off; every
        // other selector gets the version answer.
        if (data[2] == 0x04) {
            m_input[0] = kReportId;
            m_input[1] = 0x10;
            m_input[2] = m_dynamic ? 2 : 1;
        } else {
            m_input = m_version;
        }
        m_inputValid = true;
    } else if (data[1] == 0x20) {
        m_effect.code = data[3];
        m_effect.speedByte = data[4];
        m_effect.directionByte = data[5];
        m_effect.brightnessByte = data[6];
        ++m_effect.effects;
    } else {
        return -1;
    }
    return static_cast<int>(length);
}

int SimHidLedCompanion::getInput(std::uint8_t *data, std::size_t length)
{
    if (!m_inputValid)
        return -1;
    const std::size_t n = std::min(length, m_input.size());
    std::memcpy(data, m_input.data(), n);
    // A second fetch fails until another query prepares a report.
    m_inputValid = false;
    return static_cast<int>(n);
}

namespace {
const int kRegistered = SimModelRegistry::add(&SimHidLedCompanion::setupModel);
}

} // namespace wyb::platform::sim
