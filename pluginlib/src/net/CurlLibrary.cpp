// libcurl, mapped when the first request needs it rather than when the process starts.
#include "net/CurlLibrary.h"

#include "net/NetConsole.h"

#include <dlfcn.h>

#include <string>

namespace {

// The run-time name of the library the headers describe (its SONAME).
const char *const kLibraryName = "libcurl.so.4";

CURLcode failInit(long)
{
    return CURLE_FAILED_INIT;
}

CURL *noHandle()
{
    return nullptr;
}

CURLcode failOption(CURL *, CURLoption, ...)
{
    return CURLE_FAILED_INIT;
}

CURLcode failPerform(CURL *)
{
    return CURLE_FAILED_INIT;
}

CURLcode failInfo(CURL *, CURLINFO, ...)
{
    return CURLE_FAILED_INIT;
}

void noCleanup(CURL *) { }

const char *unavailableText(CURLcode)
{
    return "libcurl could not be loaded";
}

curl_slist *noList(curl_slist *, const char *)
{
    return nullptr;
}

void noListFree(curl_slist *) { }

// Stands in for a library that could not be opened: no handle is ever made, so only
// global_init, easy_init and easy_strerror are reached.
constexpr CurlLibrary kUnavailable { failInit, noHandle, failOption, failPerform, failInfo,
    noCleanup, unavailableText, noList, noListFree };

template <class Function> bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

CurlLibrary load()
{
    // Never closed: handles and the library's global state live until the process ends.
    void *library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *error = dlerror();
        const std::string text
            = std::string("cannot load ") + kLibraryName + ": " + (error ? error : "unknown error");
        NetConsole::line(text.c_str());
        return kUnavailable;
    }
    CurlLibrary api {};
    const bool complete = resolve(library, "curl_global_init", api.global_init)
        && resolve(library, "curl_easy_init", api.easy_init)
        && resolve(library, "curl_easy_setopt", api.easy_setopt)
        && resolve(library, "curl_easy_perform", api.easy_perform)
        && resolve(library, "curl_easy_getinfo", api.easy_getinfo)
        && resolve(library, "curl_easy_cleanup", api.easy_cleanup)
        && resolve(library, "curl_easy_strerror", api.easy_strerror)
        && resolve(library, "curl_slist_append", api.slist_append)
        && resolve(library, "curl_slist_free_all", api.slist_free_all);
    if (!complete) {
        const std::string text = std::string(kLibraryName) + " lacks a function this library calls";
        NetConsole::line(text.c_str());
        return kUnavailable;
    }
    return api;
}

} // namespace

const CurlLibrary &CurlLibrary::get()
{
    static const CurlLibrary api = load();
    return api;
}
