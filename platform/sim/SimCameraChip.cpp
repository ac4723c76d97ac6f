// The simulated camera chip's register protocol.
#include "SimCameraChip.h"

#include "SimModelRegistry.h"
#include "SimUsbDevice.h"

#include <QJsonObject>

namespace wyb::platform::sim {

namespace {

// Simulates a camera chip whose registers are reached through unit requests: selector 2 sets an
// address and selector 3 reads or writes the byte there. Each request is offered first to the
// download mode, then to the flash, and only then to the chip's own registers. One recursive lock
// guards the registers, the write log and the scripted focus values, so tests can set up and
// inspect the chip while requests run.
constexpr std::uint16_t kChipIdRegister = 0x20FF;
constexpr std::uint16_t kFocusRegister = 0x0510;

// The constant exists for its initialiser, which registers this hook during static initialisation.
// The hook attaches a chip only to devices whose scenario asks for one.
const int kRegistered = SimModelRegistry::add([](SimUsbDevice &device) {
    const QJsonObject &scenario = device.description().scenario;
    if (scenario.value(QStringLiteral("cameraChip")).toBool()) {
        // 0xB2 stands in when the scenario gives no usable number.
        const int id = scenario.value(QStringLiteral("cameraChipId")).toInt(0xB2);
        auto chip = SimCameraChip::attach(device, static_cast<std::uint8_t>(id));
        chip->flash().setChip(SimSpiFlash::chipNamed(
            scenario.value(QStringLiteral("cameraFlash")).toString().toStdString()));
    }
});

// The data length of each selector; 0 marks one the chip does not have, which handleRequest()
// answers with -EPIPE.
int lengthOf(std::uint8_t selector)
{
    switch (selector) {
    case 2:
    case 4:
        return 2;
    case 3:
        return 1;
    case 0x0A:
        return 64;
    case 0x11:
        return 4;
    default:
        return 0;
    }
}

} // namespace

std::shared_ptr<SimCameraChip> SimCameraChip::attach(SimUsbDevice &device, std::uint8_t chipId)
{
    auto chip = std::make_shared<SimCameraChip>();
    // The callbacks hold a plain pointer because the chip owns the object that stores them; a
    // shared pointer here would make a cycle and the chip would never be freed.
    chip->m_downloadMode = std::make_unique<SimCameraDownloadMode>(
        [raw = chip.get()](std::uint16_t address) { return raw->registerValue(address); });
    // The download mode's boot code erases as it programs: chunks land as they are.
    chip->m_downloadMode->setFlash(
        [raw = chip.get()](std::uint32_t address, const std::uint8_t *data, std::size_t length) {
            raw->m_flash.write(address, std::vector<std::uint8_t>(data, data + length));
        },
        [raw = chip.get()](std::uint32_t address, std::uint8_t *data, std::size_t length) {
            raw->m_flash.read(address, data, length);
        });
    // Evaluated at each call, so a flash chip or id set later counts. The mask ignores the lowest
    // bit of the third byte: C2 22 10 and C2 22 11 both match, as does C2 20 10. The chip id must
    // also be of the form 0x8n.
    chip->m_downloadMode->setMx32Engine([raw = chip.get()] {
        const auto id = raw->m_flash.chip().jedecId;
        const bool mx32 = id[0] == 0xC2
            && ((id[1] == 0x20 && id[2] == 0x10) || (id[1] == 0x22 && (id[2] & 0xFE) == 0x10));
        return mx32 && (raw->registerValue(kChipIdRegister) >> 4) == 0x8;
    });
    // Set directly, so these starting values do not appear in writes().
    chip->setRegister(kChipIdRegister, chipId);
    chip->setRegister(kFocusRegister, 0x20);
    device.setUnitHandler(kUnit, chip);
    return chip;
}

std::shared_ptr<SimCameraChip> SimCameraChip::of(SimUsbDevice &device)
{
    // Null when the unit has no handler or one of another type.
    return std::dynamic_pointer_cast<SimCameraChip>(device.unitHandler(kUnit));
}

int SimCameraChip::handleRequest(SimUsbDevice &, const SimControlRequest &r)
{
    // Recursive because registerValue() takes the same lock again, both here and from the
    // callbacks set in attach().
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // A multi-chip (108) chip: id A-something and 0x10 in register 0x20D0.
    const bool multiChip
        = (registerValue(kChipIdRegister) >> 4) == 0xA && registerValue(0x20D0) == 0x10;
    if (const int handled = m_downloadMode->handleRequest(r, multiChip); handled != kNotHandled)
        return handled;
    if (const int handled = m_flash.handleRequest(r, registerValue(kChipIdRegister));
        handled != kNotHandled)
        return handled;
    const int length = lengthOf(r.selector);
    if (length == 0)
        return -EPIPE;
    if (r.request == kUvcGetLen)
        return putLength(r, static_cast<std::uint16_t>(length));
    if (r.request == kUvcGetInfo) {
        r.data[0] = 0x03;
        return 1;
    }
    if (r.selector == 2 && r.request == kUvcSetCur) {
        // The address arrives low byte first: FF 20 selects 0x20FF. It stays until the next
        // SET_CUR, so repeated data requests reach the same register.
        m_address = static_cast<std::uint16_t>(r.data[0] | (r.data[1] << 8));
        return r.length;
    }
    if (r.selector == 2 && r.request == kUvcGetCur) {
        r.data[0] = static_cast<std::uint8_t>(m_address & 0xff);
        r.data[1] = static_cast<std::uint8_t>(m_address >> 8);
        return r.length;
    }
    if (r.selector == 3 && r.request == kUvcSetCur) {
        m_flash.writeRegister(m_address, r.data[0]);
        m_registers[m_address] = r.data[0];
        m_writes.emplace_back(m_address, r.data[0]);
        m_downloadMode->registerWritten(m_address, r.data[0]);
        return r.length;
    }
    if (r.selector == 3 && r.request == kUvcGetCur) {
        // Registers that the flash answers for take precedence over the stored values.
        if (m_flash.readRegister(m_address, r.data[0]))
            return r.length;
        // Each read of the focus register uses up one scripted value; once they run out, reads
        // return the stored one again.
        if (m_address == kFocusRegister && !m_focusScript.empty()) {
            r.data[0] = m_focusScript.front();
            m_focusScript.pop_front();
        } else {
            const auto it = m_registers.find(m_address);
            r.data[0] = it == m_registers.end() ? 0 : it->second;
        }
        return r.length;
    }
    if (r.request == kUvcGetCur || r.request == kUvcGetDef || r.request == kUvcGetMin
        || r.request == kUvcGetMax || r.request == kUvcGetRes) {
        for (int i = 0; i < r.length; ++i)
            r.data[i] = 0;
        return r.length;
    }
    return r.length; // SET_CUR of the probe-only selectors: accepted, no effect
}

void SimCameraChip::setRegister(std::uint16_t address, std::uint8_t value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_registers[address] = value;
}

std::uint8_t SimCameraChip::registerValue(std::uint16_t address) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_registers.find(address);
    // A register never written reads as 0, and the lookup adds no entry for it.
    return it == m_registers.end() ? 0 : it->second;
}

void SimCameraChip::scriptFocusReads(std::vector<std::uint8_t> values)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Replaces whatever was left of an earlier script.
    m_focusScript.assign(values.begin(), values.end());
}

std::vector<std::pair<std::uint16_t, std::uint8_t>> SimCameraChip::writes() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_writes;
}

void SimCameraChip::clearWrites()
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_writes.clear();
}

} // namespace wyb::platform::sim
