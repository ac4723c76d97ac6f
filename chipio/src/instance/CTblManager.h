// Register-script runner of the I/O instance: two numbered file lists, a line
// callback and the instance the scripts act on.
#pragma once

#include "chips/AArray.h"

#include <map>
#include <string>

class CIoInstance;

// Script text: one register write per line, "address value" (each "0x" hex or
// decimal), blank lines and lines starting with '#' or "//" skipped. Each line run
// is handed to the callback first; a non-zero callback result stops the script.
// Thread-bound, like its instance.
class CTblManager
{
public:
    using Callback = int (*)(const char *);

    void clearFiles(bool first);
    void setFile(unsigned int index, const std::string &path, bool first);
    void setCallback(Callback callback) { m_callback = callback; }
    void bind_protocol(CIoInstance *io) { m_io = io; }
    // Runs every file of the first list in index order; false when there is none, a
    // file cannot be read, a line cannot be parsed or a write fails. input and
    // output are the caller's JSON documents; no script here reads them.
    bool execute(AArray &input, AArray &output);
    void step() { }

    const std::map<unsigned int, std::string> &files(bool first) const
    {
        return first ? m_first : m_second;
    }

private:
    bool runFile(const std::string &path);

    std::map<unsigned int, std::string> m_first;
    std::map<unsigned int, std::string> m_second;
    Callback m_callback = nullptr;
    CIoInstance *m_io = nullptr;
};
