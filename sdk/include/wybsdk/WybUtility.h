// Text helpers and facts about the running system used throughout the SDK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace WYBSDK {
namespace Utility {

// Non-empty pieces between occurrences of separator, in order (a plain substring search).
// An empty separator gives the whole text as one piece (or none for an empty text).
std::vector<std::string> splitString(const std::string &text, const std::string &separator);

// Replaces every occurrence of search, continuing after each inserted replacement.
// An empty search text changes nothing.
void replaceAllWString(std::wstring &text, const std::wstring &search,
                       const std::wstring &replacement);

// 0 and the process's name, or -16 when no running process has that id (name untouched).
int32_t getProcessName(int32_t processId, std::string &name);

// "file://" URL of the application's icon; empty where the platform keeps none per process.
std::string getIconPath();

// Resource directory shipped with the SDK library; empty when there is none.
std::string getResourcePath();

} // namespace Utility
} // namespace WYBSDK
