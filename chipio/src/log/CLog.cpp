// Request/answer trace lines and their HTML conversion.
#include "log/CLog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

#include "util/RtUtil.h"

namespace {

// Writes time-stamped request and answer lines to one shared stream, and turns a recorded text log
// into a coloured HTML page. Both logging() overloads end in writeLine(), which sends each message
// to the sink. open() remembers the path that ConvertToHtml() reads later; the conversion gathers
// the lines of that file into CommandInfo entries and passes them in order to the CHtmlLog member.
std::ostream *gSink = nullptr;

std::ostream &sink() { return gSink ? *gSink : std::cout; }

// One entry of the page. With a name it is a timed command whose content collects dump bytes; with
// an empty name, content is a plain line and time stays unused.
struct CommandInfo
{
    std::string name;
    std::string content;
    double time = 0.0;
};

} // namespace

void CLog::setSink(std::ostream *s) { gSink = s; }

CLog::CLog(const char *path) : m_path(path ? path : "") {}

void CLog::writeLine(const std::string &message)
{
    // The two-argument arg() fills both markers in one pass, so a "%1" inside the message stays as
    // it is.
    const QString line = QStringLiteral("[%1][CHIPIO]%2")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                                  QString::fromUtf8(message.c_str()));
    std::ostream &os = sink();
    os << line.toUtf8().constData() << '\n';
    os.flush();
}

void CLog::open(const char *path, bool)
{
    if (path)
        m_path = path;
    m_openTime = getCurMillisecondTime();
    writeLine("***************Start Recording***************\n");
}

void CLog::close() { writeLine("***************Stop Recording***************\n"); }

void CLog::logging(const std::string &text, bool)
{
    if (text.empty()) {
        writeLine(text);
        return;
    }
    // The first character selects the kind of line and is dropped: "!low" is written as
    // "Warning:low", "-low" as "low" and "xlow" as "Error:low". Ordinary text must therefore not
    // begin with one of these characters.
    switch (text[0]) {
    case '!':
        writeLine("Warning:" + text.substr(1));
        break;
    case '-':
        writeLine(text.substr(1));
        break;
    case 'X':
    case 'x':
        writeLine("Error:" + text.substr(1));
        break;
    default:
        writeLine(text);
        break;
    }
}

void CLog::logging(const unsigned char *data, unsigned int length, bool answer, bool flag)
{
    std::stringstream header;
    outHeader(header, answer);
    writeLine(header.str());
    std::stringstream dump;
    outContent(dump, data, length, flag);
    // The whole dump is one message, so only its first row carries a time stamp; the later rows
    // begin with the tab from outContent().
    writeLine(dump.str());
}

void CLog::loggingTogether(const unsigned char *data, unsigned int length, bool answer, bool flag)
{
    logging(data, length, answer, flag);
}

CLog &CLog::operator<<(int value)
{
    logging(std::to_string(value), true);
    return *this;
}

void CLog::outHeader(std::stringstream &ss, bool answer) { ss << (answer ? "Answer:" : "Request:"); }

// The cast matters because isprint() is undefined for negative values, which bytes from 0x80 up
// become where char is signed.
char CLog::ConvertPrintable(char c) { return std::isprint((unsigned char)c) ? c : '.'; }

void CLog::outContent(std::stringstream &ss, const unsigned char *data, unsigned int length, bool)
{
    // Two digits, a space and the terminating zero.
    char hex[4];
    std::string row;
    for (unsigned int i = 0; data && i < length; ++i) {
        if (i % 16 == 0)
            ss << '\t';
        std::snprintf(hex, sizeof hex, "%02x ", data[i]);
        ss << hex;
        row.push_back(ConvertPrintable(char(data[i])));
        if (i % 16 == 15) {
            ss << '\t' << row << '\n';
            row.clear();
        }
    }
    if (data && length % 16 != 0) {
        // Fills a short last row so that its text column lines up: 18 bytes leave 2 in that row,
        // so 14 * 3 = 42 spaces follow.
        ss << std::string(size_t(16 - length % 16) * 3, ' ') << '\t' << row;
    }
    ss << '\n';
}

void CLog::outContent(std::stringstream &ss, const std::string &tokens)
{
    // Unlike the byte overload, this one replaces what the stream held instead of appending to it.
    ss.str(std::string());
    ss.clear();
    if (tokens.empty())
        return;
    std::string text = tokens;
    // The loop takes a token only when a space follows it, so without this the last one would be
    // lost.
    if (text.back() != ' ')
        text.push_back(' ');
    std::string collected;
    int count = 0;
    size_t start = 0;
    for (size_t pos = text.find(' '); pos != std::string::npos; pos = text.find(' ', start)) {
        const std::string token = text.substr(start, pos - start);
        start = pos + 1;
        ss << token << ' ';
        const unsigned value = rt::str2int(("0x" + token).c_str()) & 0xFF;
        collected.push_back(ConvertPrintable(char(value)));
        if (++count % 16 == 0) {
            ss << '\t' << collected << '\n';
            collected.clear();
        }
    }
    // 18 tokens leave 2 in the last row, so 14 blank groups are added; a full row was already
    // written in the loop.
    if (count % 16 != 0) {
        for (int i = count % 16; i < 16; ++i) {
            ss << "   ";
            collected.push_back(' ');
        }
        ss << '\t' << collected << '\n';
    }
}

double CLog::getCurMillisecondTime()
{
    const QTime now = QTime::currentTime();
    return now.isValid() ? double(now.msecsSinceStartOfDay()) : 0.0;
}

double CLog::getTimeFromOpenLog() const { return getCurMillisecondTime() - m_openTime; }

bool CLog::ConvertToHtml()
{
    std::ifstream in(m_path);
    if (!in.is_open())
        return false;
    // Takes a name and a duration: "Answer: 12.5 ms" gives "Answer" and 12.5.
    static const QRegularExpression timing(
        QStringLiteral("^\\s*([A-Za-z]+)[^A-Za-z0-9\\.]+(\\d+\\.+\\d+|\\d+)\\s+ms"));
    static const QRegularExpression dumpLine(QStringLiteral("^\\s*([A-Fa-f0-9]{2})"));
    std::vector<CommandInfo> list;
    std::string line;
    // Lines are read whole, however long, so a long line cannot stop the reading early.
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const QString qline = QString::fromUtf8(line.c_str());
        // Tested before the dump pattern, because a name such as "Add" also begins with two
        // hexadecimal digits.
        const QRegularExpressionMatch t = timing.match(qline);
        if (t.hasMatch()) {
            const std::string name = t.captured(1).toStdString();
            const double ms = std::atof(t.captured(2).toStdString().c_str());
            // Adds up repeats of a name while its entry is still the last one: 3 ms and then 4 ms
            // become one entry of 7 ms. A plain line in between starts a new entry.
            if (!list.empty() && list.back().name == name)
                list.back().time += ms;
            else
                list.push_back({name, std::string(), ms});
            continue;
        }
        if (dumpLine.match(qline).hasMatch()) {
            // Dump bytes before the first entry have nothing to belong to and are dropped.
            if (list.empty())
                continue;
            std::string cleaned = line;
            if (cleaned.size() > 2) {
                // Searching from index 2 passes over the row's leading tab and finds the one
                // before the text column. So "\t41 42 \tAB" is cut to "\t41 42 ", and the steps
                // below leave "41 42" plus one separating space.
                const size_t tab = cleaned.find('\t', 2);
                if (tab != std::string::npos)
                    cleaned.erase(tab);
            }
            const size_t firstTab = cleaned.find('\t');
            if (firstTab != std::string::npos)
                cleaned.erase(firstTab, 1);
            while (!cleaned.empty() && cleaned.back() == ' ')
                cleaned.pop_back();
            list.back().content += cleaned + " ";
            continue;
        }
        list.push_back({std::string(), line + " ", 0.0});
    }
    in.close();

    const QFileInfo info(QString::fromUtf8(m_path.c_str()));
    // The page lands beside the log, and baseName() stops at the first dot: "/tmp/a.b.txt" gives
    // "/tmp/a.html".
    const QString page =
        QDir::cleanPath(QStringLiteral("%1/%2.html").arg(info.path(), info.baseName()));
    m_html.open(page.toStdString());
    for (CommandInfo &entry : list) {
        if (!entry.name.empty()) {
            std::ostringstream head;
            head << entry.name << ":" << entry.time;
            std::string type = head.str();
            m_html.addCommandType(type);
            std::stringstream dump;
            outContent(dump, entry.content);
            std::string content = dump.str();
            m_html.addCommandContent(content, entry.name == "Answer");
        } else {
            m_html.addNormalTxt(entry.content);
        }
    }
    m_html.close();
    return true;
}
