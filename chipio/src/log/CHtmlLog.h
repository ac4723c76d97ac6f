// Colour-coded HTML page of a recorded request/answer log.
#pragma once

#include <fstream>
#include <string>

// Thread-bound: owned by one CLog.
class CHtmlLog
{
public:
    CHtmlLog() = default;
    ~CHtmlLog();

    void open(const std::string &path);
    // The add functions escape text in place, so the caller gets it back changed and must keep a
    // copy if the raw form is still needed.
    void addNormalTxt(std::string &text);
    void addCommandType(std::string &text);
    void addCommandContent(std::string &text, bool answer);
    void close();
    void show() {}

    const std::string &path() const { return m_path; }
    bool isOpen() const { return m_file.is_open(); }

    static void escape(std::string &text);
    static std::string ReplaceString(const char *text, const char *from, const char *to);

private:
    void paragraph(const char *head, std::string &text, const char *tail);

    // Set before the file is opened, so a path here does not mean that the page exists.
    std::string m_path;
    std::ofstream m_file;
};
