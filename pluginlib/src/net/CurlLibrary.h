// libcurl, mapped when the first request needs it rather than when the process starts.
#pragma once

#include <curl/curl.h>

// libcurl and what it pulls in (TLS, Kerberos, LDAP, SSH and their kin, some 25 libraries and
// megabytes of mappings) serve only the update checks and downloads, which run after the
// window is up. Linking it would map all of that before `main`; it is opened here instead.
//
// Thread-safe: the table is filled once, on first use from any thread. When libcurl cannot be
// opened every request fails as one that could not be set up (no handle, CURLE_FAILED_INIT).
struct CurlLibrary
{
    static const CurlLibrary &get();

    CURLcode (*global_init)(long flags);
    CURL *(*easy_init)();
    CURLcode (*easy_setopt)(CURL *curl, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL *curl);
    CURLcode (*easy_getinfo)(CURL *curl, CURLINFO info, ...);
    void (*easy_cleanup)(CURL *curl);
    const char *(*easy_strerror)(CURLcode code);
    curl_slist *(*slist_append)(curl_slist *list, const char *text);
    void (*slist_free_all)(curl_slist *list);
};
