// Builds libcurl easy handles for the HTTP layer's GET and form POST requests.
#pragma once

#include "net/Reply.h"
#include "net/RequestSetting.h"

typedef void CURL;

// Stateless; reentrant. A handle made here must be freed with releaseHandle, which
// also frees its header list.
class CurlRequestBuilder
{
public:
    static CURL *buildSimpleRequest(const RequestSetting &setting, Reply *reply);
    static CURL *buildSimplePostRequest(const RequestSetting &setting, Reply *reply);
    static CURL *makeStoppableCURL(CURL *curl, Reply *reply);
    static void releaseHandle(CURL *curl);
    // Whether the layer may send this request at all (configured hosts only).
    static bool urlAllowed(const RequestSetting &setting);
};
