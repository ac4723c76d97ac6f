// Where the discovery fixture trees live in a test run.
#pragma once

#include <cstdlib>
#include <string>

inline std::string discoveryFixture(const std::string &relative)
{
    const char *root = std::getenv("TAVRIN_FIXTURES");
    return std::string(root ? root : "tests/fixtures") + "/discovery/" + relative;
}
