// Names of the simulated device nodes (capture nodes, sound cards, serial ports) and their
// run-time state, so the simulated provider, facts, probes and catalogue agree on them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace wyb::platform::sim {

class SimUsbDevice;

// Thread-safe; one process-wide table. A number once given to a (location, function) stays
// with it, so a device that leaves and comes back gets its old node names.
class SimNodeTable
{
public:
    static SimNodeTable &instance();

    // "/dev/videoN" of video function `index` of the device at `location`.
    std::string videoNode(std::uint32_t location, int index);
    // The (location, index) a capture node name was given to; false when unknown.
    bool videoFunction(const std::string &node, std::uint32_t &location, int &index) const;

    // Sound card number of the device at `location`.
    int soundCard(std::uint32_t location);
    bool cardLocation(int card, std::uint32_t &location) const;

    // Whether another program holds the capture nodes of the device at `location`; starts
    // from the scenario's "busy" and can be changed at run time.
    void setBusy(std::uint32_t location, bool busy);
    bool busy(std::uint32_t location, bool scenarioDefault) const;

private:
    mutable std::mutex m_lock;
    std::map<std::pair<std::uint32_t, int>, int> m_videoNumbers;
    std::map<std::uint32_t, int> m_cards;
    std::map<std::uint32_t, bool> m_busy;
    int m_nextVideo = 0;
    int m_nextCard = 0;
};

} // namespace wyb::platform::sim
