// Member definitions of WybList; included only by SDK sources that instantiate a list type.
#pragma once

#include "wybsdk/WybList.h"

#include <stdexcept>
#include <string>

namespace WYBSDK {

template <typename T>
WybList<T>::WybList() : m_items(new std::vector<T>())
{
}

template <typename T>
WybList<T>::WybList(const WybList &other) : m_items(new std::vector<T>(*other.m_items))
{
}

template <typename T>
WybList<T> &WybList<T>::operator=(const WybList &other)
{
    if (this != &other)
        *m_items = *other.m_items;
    return *this;
}

template <typename T>
WybList<T>::~WybList()
{
    delete m_items;
}

template <typename T>
void WybList<T>::clear()
{
    m_items->clear();
}

template <typename T>
void WybList<T>::pushBack(T value)
{
    std::vector<T> &items = *m_items;
    if (items.size() < items.capacity()) {
        items.push_back(value);
        return;
    }
    // Grow by hand so the elements are copied, never moved, and a throwing copy
    // leaves the list as it was.
    const std::size_t needed = items.size() + 1;
    if (needed > items.max_size())
        throw std::length_error("WybList::pushBack");
    std::size_t capacity = items.capacity() * 2;
    if (capacity < needed || capacity > items.max_size())
        capacity = capacity < needed ? needed : items.max_size();
    std::vector<T> grown;
    grown.reserve(capacity);
    for (const T &item : items)
        grown.push_back(item);
    grown.push_back(value);
    items.swap(grown);
}

template <typename T>
unsigned long WybList<T>::size() const
{
    return static_cast<unsigned long>(m_items->size());
}

template <typename T>
T &WybList<T>::at(unsigned long index)
{
    if (index >= m_items->size())
        throw std::out_of_range("WybList::at: index " + std::to_string(index) + " out of range");
    return (*m_items)[index];
}

template <typename T>
T WybList<T>::at(unsigned long index) const
{
    if (index >= m_items->size())
        throw std::out_of_range("WybList::at: index " + std::to_string(index) + " out of range");
    return (*m_items)[index];
}

template <typename T>
void WybList<T>::erase(unsigned long index)
{
    std::vector<T> &items = *m_items;
    // An index past the end would otherwise drop the last element or corrupt an empty list.
    if (index >= items.size())
        return;
    for (std::size_t j = index + 1; j < items.size(); ++j)
        items[j - 1] = items[j];
    items.pop_back();
}

} // namespace WYBSDK
