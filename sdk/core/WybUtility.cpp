// Text helpers and process facts over /proc and the dynamic loader.
#include "wybsdk/WybUtility.h"

#include "core/SdkStatus.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

namespace WYBSDK {

using namespace ::WYBSDK::Status;
namespace Utility {

namespace {

// Where the install layout (and the build tree that mirrors it) puts the SDK's resources,
// relative to the folder of the library file.
const char *const kResourceFolder = "/../share/tavrin/wybsdk";

bool isDirectory(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::vector<std::string> splitString(const std::string &text, const std::string &separator)
{
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty())
            pieces.push_back(text);
        return pieces;
    }
    std::size_t position = 0;
    while (true) {
        const std::size_t found = text.find(separator, position);
        if (found == std::string::npos)
            break;
        if (found > position)
            pieces.push_back(text.substr(position, found - position));
        position = found + separator.size();
    }
    if (position < text.size())
        pieces.push_back(text.substr(position));
    return pieces;
}

void replaceAllWString(std::wstring &text, const std::wstring &search,
                       const std::wstring &replacement)
{
    if (search.empty())
        return;
    std::size_t position = 0;
    while ((position = text.find(search, position)) != std::wstring::npos) {
        text.replace(position, search.size(), replacement);
        position += replacement.size();
    }
}

int32_t getProcessName(int32_t processId, std::string &name)
{
    if (processId <= 0)
        return kDecodeFailed;
    std::ifstream comm("/proc/" + std::to_string(processId) + "/comm");
    if (!comm.is_open())
        return kDecodeFailed;
    std::string line;
    std::getline(comm, line);
    name = line;
    return 0;
}

std::string getIconPath()
{
    // Desktop Linux keeps the icon in the .desktop entry and the icon theme, not per process.
    return std::string();
}

std::string getResourcePath()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&getResourcePath), &info) == 0 || !info.dli_fname)
        return std::string();
    std::string library(info.dli_fname);
    const std::size_t slash = library.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : library.substr(0, slash);
    const std::string resources = folder + kResourceFolder;
    if (!isDirectory(resources))
        return std::string();
    char *resolved = ::realpath(resources.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result(resolved);
    ::free(resolved);
    return result;
}

} // namespace Utility
} // namespace WYBSDK
