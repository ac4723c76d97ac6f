// Request and answer trace: tagged, time-stamped lines with hexadecimal dumps on
// standard output, and the conversion of a recorded text log into an HTML page.
#pragma once

#include "log/CHtmlLog.h"

#include <sstream>
#include <string>

// Thread-compatible: each line is written with one call and a flush; lines of
// several threads may interleave. The port module owns the one global log.
class CLog
{
public:
    explicit CLog(const char *path = nullptr);

    void open(const char *path, bool flag);
    void close();
    void logging(const std::string &text, bool flag);
    void logging(const unsigned char *data, unsigned int length, bool answer, bool flag);
    void loggingTogether(const unsigned char *data, unsigned int length, bool answer, bool flag);
    CLog &operator<<(int value);

    void outHeader(std::stringstream &ss, bool answer);
    void outContent(std::stringstream &ss, const unsigned char *data, unsigned int length,
                    bool flag);
    void outContent(std::stringstream &ss, const std::string &tokens);
    static char ConvertPrintable(char c);
    static double getCurMillisecondTime();
    double getTimeFromOpenLog() const;

    bool ConvertToHtml();
    bool show() { return ConvertToHtml(); }
    void clear() {}

    const std::string &path() const { return m_path; }
    // Where the lines go; standard output unless a test redirects them.
    static void setSink(std::ostream *sink);

private:
    void writeLine(const std::string &message);

    CHtmlLog m_html;
    std::string m_path;
    double m_openTime = 0.0;
};
