// The SDK's list container: the only container type in the SDK's public interface.
#pragma once

#include <vector>

namespace WYBSDK {

// Storage is allocated and released by the SDK's own code only: the members are
// defined in sdk/core/WybListImpl.h and instantiated inside wybsdk for every
// element type that crosses the boundary, so clients never instantiate it.
//
// Not locked: a list is used by one thread at a time.
template <typename T>
class WybList
{
public:
    WybList();
    WybList(const WybList &other);
    WybList &operator=(const WybList &other);
    ~WybList();

    // Destroys the elements; the capacity stays.
    void clear();
    void pushBack(T value);
    unsigned long size() const;
    // Throws std::out_of_range when index is not below size().
    T &at(unsigned long index);
    T at(unsigned long index) const;
    // index must be below size(); later elements move down one place.
    void erase(unsigned long index);

private:
    std::vector<T> *m_items;
};

} // namespace WYBSDK
