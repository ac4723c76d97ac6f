// Description of one web request of the library's HTTP layer.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Plain value type; copied wherever it is passed on.
struct RequestSetting
{
    std::string url;                  // empty: no request
    std::wstring downloadFolder;      // not empty: the body goes to a file in this folder
    int postType = 0;                 // 1: postData as is; anything else: formFields joined
    std::vector<std::pair<std::string, std::string>> formFields;
    std::string postData;
    std::vector<std::string> headers; // whole header lines
};
