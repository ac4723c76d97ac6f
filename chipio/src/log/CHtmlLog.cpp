// HTML writer for the request log page.
#include "log/CHtmlLog.h"

#include <cstring>

// Builds one HTML page step by step: open() truncates the target and writes the head, the add
// functions pass their text through paragraph() with differing markup, and close() writes the
// closing tags. While no file is open, paragraph() and close() do nothing, so calls after a failed
// open() have no effect. The destructor completes a page that was left open.
CHtmlLog::~CHtmlLog() { close(); }

void CHtmlLog::open(const std::string &path)
{
    if (path.empty())
        return;
    m_path = path;
    if (m_file.is_open())
        return;
    m_file.open(path, std::ios::out | std::ios::trunc);
    if (!m_file.is_open())
        return;
    m_file << "<html>" << "<head>\n"
           << "<meta HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=UTF-8\">"
           << "</head><body><!--StartFragment --><PRE><CODE>\n";
    m_file.flush();
}

void CHtmlLog::paragraph(const char *head, std::string &text, const char *tail)
{
    if (!m_file.is_open())
        return;
    // Escapes the caller's own string, so handing the same string in twice escapes it twice: "<"
    // becomes "&lt;" and then "&amp;lt;".
    escape(text);
    m_file << head << text << tail;
    m_file.flush();
}

void CHtmlLog::addNormalTxt(std::string &text)
{
    paragraph("<P><FONT face=\"Courier New\" color=\"#000000\">", text, "</FONT></P>\n");
}

void CHtmlLog::addCommandType(std::string &text)
{
    paragraph("<P><FONT face=\"Courier New\" color=\"#000000\"><B>", text, "</B></FONT></P>\n");
}

void CHtmlLog::addCommandContent(std::string &text, bool answer)
{
    paragraph(answer ? "<P><FONT face=\"Courier New\" color=\"#0000ff\">"
                     : "<P><FONT face=\"Courier New\" color=\"#ff0000\">",
              text, "</FONT></P>\n");
}

void CHtmlLog::close()
{
    if (!m_file.is_open())
        return;
    m_file << "</CODE></PRE></body></html>";
    m_file.flush();
    m_file.close();
}

void CHtmlLog::escape(std::string &text)
{
    // "&" first, so the entities made by the later steps are not escaped again.
    text = ReplaceString(text.c_str(), "&", "&amp;");
    text = ReplaceString(text.c_str(), "\"", "&quot;");
    text = ReplaceString(text.c_str(), ">", "&gt;");
    text = ReplaceString(text.c_str(), "<", "&lt;");
}

std::string CHtmlLog::ReplaceString(const char *text, const char *from, const char *to)
{
    if (!text)
        return std::string();
    std::string s(text);
    const std::string f(from ? from : "");
    const std::string t(to ? to : "");
    // An empty search text matches at every position, so the loop below would never end.
    if (f.empty())
        return t + s;
    size_t pos = 0;
    while ((pos = s.find(f, pos)) != std::string::npos) {
        s.replace(pos, f.size(), t);
        // Continues behind the inserted text; searching from its start would find the "&" of
        // "&amp;" again, without end.
        pos += t.size();
    }
    return s;
}
