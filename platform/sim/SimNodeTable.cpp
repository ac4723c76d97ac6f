// Simulated node names; thread-safe.
#include "SimNodeTable.h"

#include <charconv>

namespace wyb::platform::sim {

// Never destroyed: the SDK's start reaches it on its own thread, which goes on while exit()
// runs the static destructors.
SimNodeTable &SimNodeTable::instance()
{
    static SimNodeTable *const table = new SimNodeTable;
    return *table;
}

// Numbers are handed out in the order functions are first asked for, across devices: if a
// location's index 0 and then its index 1 come first, they become /dev/video0 and /dev/video1.
// Entries are never removed and the counter only grows, so a number has one owner.
std::string SimNodeTable::videoNode(std::uint32_t location, int index)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto key = std::make_pair(location, index);
    auto it = m_videoNumbers.find(key);
    if (it == m_videoNumbers.end())
        it = m_videoNumbers.emplace(key, m_nextVideo++).first;
    return "/dev/video" + std::to_string(it->second);
}

// Searches by value, as the map is keyed the other way round. On false, `location` and `index`
// keep what the caller had in them.
bool SimNodeTable::videoFunction(const std::string &node, std::uint32_t &location, int &index) const
{
    const std::string prefix = "/dev/video";
    if (node.compare(0, prefix.size(), prefix) != 0)
        return false;
    int number = -1;
    const char *begin = node.data() + prefix.size();
    const char *end = node.data() + node.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The digits must reach the end of the name: "/dev/video" and "/dev/video3x" both fail here
    // instead of matching a number.
    if (error != std::errc() || stop != end)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto &[key, value] : m_videoNumbers) {
        if (value == number) {
            location = key.first;
            index = key.second;
            return true;
        }
    }
    return false;
}

int SimNodeTable::soundCard(std::uint32_t location)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_cards.find(location);
    if (it == m_cards.end())
        it = m_cards.emplace(location, m_nextCard++).first;
    return it->second;
}

bool SimNodeTable::cardLocation(int card, std::uint32_t &location) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto &[key, value] : m_cards) {
        if (value == card) {
            location = key;
            return true;
        }
    }
    return false;
}

void SimNodeTable::setBusy(std::uint32_t location, bool busy)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_busy[location] = busy;
}

// Once setBusy() has run for a location its value wins, false included; until then the answer is
// `scenarioDefault`, which is not stored.
bool SimNodeTable::busy(std::uint32_t location, bool scenarioDefault) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_busy.find(location);
    return it == m_busy.end() ? scenarioDefault : it->second;
}

} // namespace wyb::platform::sim
