// Error record, byte buffer, check byte, text helpers and the request log lines.
#include "protocols/CByteArray.h"
#include "protocols/CByteProtocol.h"
#include "log/CHtmlLog.h"
#include "instance/CIoError.h"
#include "log/CLog.h"
#include "util/RtUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

TEST(CIoError, ReportAndCopyRules)
{
    CIoError e;
    // An untouched record still gives both lines, but leaves out the source position and the two
    // byte dumps.
    EXPECT_EQ(e.text(true), "Error code: 0\nError message:  ");
    e.code = 10;
    e.message = "m";
    e.detail = "d";
    const unsigned char bytes[] = {0xA2, 0x06};
    e.setSendCommand(bytes, 2);
    e.setAnswer(bytes, 1);
    // A null pointer must leave the stored answer alone whatever the length says. The report below
    // still shows the single byte 0xa2 set just before.
    e.setAnswer(nullptr, 5);
    e.setCodePosition("here");
    EXPECT_EQ(e.text(true), "Error code: 10\nError message:m  Source Code: here\nd\n"
                            "Send Commands:0xa2 0x06 \nIC response:0xa2 ");
    // The short form drops the code, position, detail and byte dumps and keeps the message line.
    EXPECT_EQ(e.text(false), "Error message:m  ");
    const CIoError copy(e);
    // The position belongs to the place that reported the error, so a copy starts without it while
    // the code is carried over.
    EXPECT_TRUE(copy.codePosition().empty());
    EXPECT_EQ(copy.code, 10);
}

TEST(CByteArray, GrowthOrderAndBounds)
{
    CByteArray a;
    a.appendUChar(1);
    EXPECT_EQ(a.capacity(), 17u);
    const unsigned char block[20] = {};
    for (int i = 0; i < 16; ++i)
        a.appendUChar(2);
    a.appendUChar(block, 20);
    // The 17 bytes held and the 20 new ones make 37, so a capacity of 54 leaves 17 spare after the
    // block.
    EXPECT_EQ(a.capacity(), 54u);

    CByteArray w;
    w.appendUint(0x11223344, CByteArray::LittleEndian);
    w.appendUint(0x11223344, CByteArray::BigEndian);
    // The order value 2 is neither of the named ones here and nothing is appended: the two
    // four-byte words account for the whole length of 8, and w[7] is still the last byte of the
    // second.
    w.appendUShort(0x1122, 2);
    EXPECT_EQ(w.length(), 8u);
    EXPECT_EQ(w[0], 0x44);
    EXPECT_EQ(w[4], 0x11);
    EXPECT_EQ(w[7], 0x44);
    // Access is bounded by the length, so index 8 throws even if the storage behind it is larger.
    EXPECT_THROW(w[8], const char *);

    w.clear();
    w.appendUChar(9);
    // This position held 0x33 before clear(), so clearing has to wipe the storage and not just
    // reset the length.
    EXPECT_EQ(w.data()[1], 0) << "cleared storage must not show old bytes";
    std::ostringstream os;
    w.appendUChar(0xFF);
    os << w;
    EXPECT_EQ(os.str(), "0x09 0xff ");
}

TEST(CByteProtocol, CheckByte)
{
    const unsigned char one = 0x01, twice[] = {0x80, 0x80}, frame[] = {0xA0, 0x06, 0, 0, 0x01};
    EXPECT_EQ(CByteProtocol::calculateCRC(nullptr, 0), 0);
    EXPECT_EQ(CByteProtocol::calculateCRC(&one, 1), 0xFF);
    EXPECT_EQ(CByteProtocol::calculateCRC(twice, 2), 0x00);
    // The check byte is the two's complement of the byte sum, not a polynomial CRC. Here 0xA0 +
    // 0x06 + 0x01 = 0xA7 and 0x100 - 0xA7 = 0x59, so the frame plus its check byte adds up to 0
    // modulo 256.
    EXPECT_EQ(CByteProtocol::calculateCRC(frame, 5), 0x59);
}

TEST(RtUtil, TextAndBitHelpers)
{
    EXPECT_EQ(rt::str2int("0x1A"), 26u);
    EXPECT_EQ(rt::str2int("0X1a"), 26u);
    // Reading stops at the first character that is no digit, so the leading 12 is kept. A minus
    // sign stops it at once and gives 0.
    EXPECT_EQ(rt::str2int("12ab"), 12u);
    EXPECT_EQ(rt::str2int("-5"), 0u);
    EXPECT_EQ(rt::str2int("0x"), 0u);
    EXPECT_STREQ(rt::int2str(255, 1), "0xff");
    EXPECT_STREQ(rt::int2str(0, 0), "0");
    // A bare prefix and empty text both pass, so true does not promise that there is a digit to
    // convert.
    EXPECT_TRUE(rt::is_number("0x"));
    EXPECT_TRUE(rt::is_number(""));
    EXPECT_FALSE(rt::is_number("1.5"));
    EXPECT_EQ(rt::get_bit_field(0xF0, 4, 7), 15u);
    // Reversed bounds give 0, while bounds outside the word are limited to it: -3 to 40 reads all
    // 32 bits.
    EXPECT_EQ(rt::get_bit_field(0xF0, 7, 4), 0u);
    EXPECT_EQ(rt::get_bit_field(0xF0, -3, 40), 0xF0u);
    unsigned reg = 0xFF;
    // Bits 4 and 5 are cleared first, 0xFF to 0xCF, and then the value 1 is placed at bit 4, which
    // gives 0xDF.
    rt::set_bit_field(reg, 1, 4, 5);
    EXPECT_EQ(reg, 0xDFu);
    EXPECT_STREQ(rt::dirname("a/b/c"), "a/b");
    EXPECT_STREQ(rt::dirname("a\\b"), "a");
    EXPECT_STREQ(rt::dirname("/abc"), "");
    EXPECT_STREQ(rt::basename("a/b/c.txt"), "c.txt");
    // The last dot of the whole path counts, even one in a directory name.
    EXPECT_STREQ(rt::file_suffix("dir.x/file"), "x/file");
    const std::string longName(400, 'a');
    EXPECT_EQ(std::string(rt::basename(longName.c_str())).size(), 255u);
    EXPECT_TRUE(rt::dir_exist("/tmp"));
    EXPECT_FALSE(rt::dir_exist("/nonexistent-dir"));
}

TEST(CLog, LinesAndDumps)
{
    std::ostringstream out;
    CLog::setSink(&out);
    CLog log;
    // The first character picks the label and is removed from the text: ! gives Warning and x
    // gives Error.
    log.logging("!low voltage", true);
    log.logging("xfail", true);
    log << -5;
    const unsigned char bytes[17] = {0x41, 0x00};
    log.logging(bytes, 17, false, true);
    // The sink is shared by all CLog objects, so it has to be released before the local stream
    // goes away.
    CLog::setSink(nullptr);
    const std::string text = out.str();
    EXPECT_NE(text.find("[CHIPIO]Warning:low voltage\n"), std::string::npos);
    EXPECT_NE(text.find("[CHIPIO]Error:fail\n"), std::string::npos);
    EXPECT_NE(text.find("[CHIPIO]5\n"), std::string::npos);
    EXPECT_NE(text.find("[CHIPIO]Request:\n"), std::string::npos);
    EXPECT_NE(text.find("\t41 00 "), std::string::npos);
    // A dump line holds 16 bytes, so the 17th starts a second one. Its 15 missing bytes are padded
    // with three blanks each, 45 in all, to keep the text column aligned.
    EXPECT_NE(text.find("\tA...............\n\t00 " + std::string(45, ' ') + "\t.\n"),
              std::string::npos);
}

TEST(CLog, ConvertsARecordedLogToHtml)
{
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("run.1.log")).toStdString();
    {
        // The inner block closes the stream, so the log is fully on disk before it is converted.
        std::ofstream f(path);
        f << "Request: 1.5 ms\n\ta2 06\tAB\nRequest: 2 ms\n\t00\nAnswer: 1 ms\n\t41\n"
             "added 3 items\nplain <text>\n";
    }
    CLog log(path.c_str());
    ASSERT_TRUE(log.ConvertToHtml());
    // The page name ends at the first dot of the log's name: run.1.log becomes run.html.
    QFile page(dir.path() + QStringLiteral("/run.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The request times are added up: 1.5 + 2 = 3.5.
    EXPECT_TRUE(html.contains(QStringLiteral("<B>Request:3.5</B>")));
    EXPECT_TRUE(html.contains(QStringLiteral("color=\"#0000ff\">41 ")));
    EXPECT_TRUE(html.contains(QStringLiteral("plain &lt;text&gt;")));
    std::string esc = "a<b & \"c\"";
    CHtmlLog::escape(esc);
    EXPECT_EQ(esc, "a&lt;b &amp; &quot;c&quot;");
    CLog missing("/nonexistent/x.log");
    EXPECT_FALSE(missing.ConvertToHtml());
}
