// The serial-class cards: the firmware tool's version (run as a scripted stand-in), the Pro
// card's USB controller chip (firmware version, HDCP detection) and its register command set.
#include "BackendFixture.h"

#include "device/backends/CHIDCom.h"
#include "device/backends/DavornProDeviceController.h"
#include "sim/SimHidRegisterChip.h"
#include "sim/SimUsbDevice.h"

#include <wybplatform/Delays.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace backends_test;
using namespace wyb::platform::sim;
using WYBSDK::Device::Controller::CHIDCom;

namespace {

// Points the SDK at a folder holding a stand-in "flashcmd" with the given body.
class ScriptedTool
{
public:
    ScriptedTool()
    {
        const char *old = std::getenv("TAVRIN_TOOL_DIR");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        ::setenv("TAVRIN_TOOL_DIR", m_dir.path().toLocal8Bit().constData(), 1);
    }
    ~ScriptedTool()
    {
        if (m_hadOld)
            ::setenv("TAVRIN_TOOL_DIR", m_old.c_str(), 1);
        else
            ::unsetenv("TAVRIN_TOOL_DIR");
    }
    void write(const std::string &body)
    {
        QFile file(m_dir.filePath("flashcmd"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("#!/bin/sh\n" + body + "\n").c_str());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void remove() { QFile::remove(m_dir.filePath("flashcmd")); }

private:
    QTemporaryDir m_dir;
    std::string m_old;
    bool m_hadOld = false;
};

class DavornTest : public BackendFixture
{
protected:
    // The tool is a real process, which a loaded machine may start late: unless the case is
    // about the time-out itself, the tool gets its full unscaled time.
    std::string apVersion(const SimCard &card, bool scaledTimeout = false)
    {
        auto controller = openPublic(card);
        const double scale = wyb::platform::Delays::scale();
        if (!scaledTimeout)
            wyb::platform::Delays::setScale(1.0);
        WYBSDK::WybString version;
        EXPECT_EQ(controller->getAPVersion(version), 0);
        wyb::platform::Delays::setScale(scale);
        return version.getString() ? version.getString() : "";
    }

    ScriptedTool tool;
};

TEST_F(DavornTest, TakesTheThreePartVersionFromTheToolsStandardError)
{
    struct Case
    {
        const char *name;
        std::string body;
        std::string expected;
        bool hangs = false;
    };
    const Case cases[] = {
        { "on standard error", "echo 'FW_VER: 1.0.5' >&2", "1.0.5" },
        { "only on standard output", "echo 'FW_VER: 1.0.5'", "0.0.0.0" },
        { "four parts give three", "echo 'noise FW_VER:1.2.3.4 more' >&2", "1.2.3" },
        { "first match wins", "echo 'FW_VER: 3.2.1' >&2; echo 'FW_VER: 9.9.9' >&2", "3.2.1" },
        { "the argument is -c", "[ \"$1\" = -c ] && [ $# -eq 1 ] && echo 'FW_VER: 7.7.7' >&2",
            "7.7.7" },
        { "a failing tool's line still counts", "echo 'FW_VER: 2.0.0' >&2; exit 3", "2.0.0" },
        { "no version line", "echo 'hello' >&2", "0.0.0.0" },
        // More than a pipe holds before the version: the output is drained while it runs.
        { "talkative tool", "head -c 200000 /dev/zero | tr '\\0' x >&2; echo 'FW_VER: 4.5.6' >&2",
            "4.5.6" },
        // exec, so the stopped process is the sleeper itself and no orphan keeps the test's
        // output pipe open after the tool is killed.
        { "a tool that hangs is stopped", "exec sleep 30", "0.0.0.0", true },
    };
    for (const Case &c : cases) {
        tool.write(c.body);
        auto card = addSerialCard(0x3131);
        EXPECT_EQ(apVersion(card, c.hangs), c.expected) << c.name;
        m_bus->remove(card.device);
    }
    tool.remove();
    auto card = addSerialCard(0x3131);
    EXPECT_EQ(apVersion(card), "0.0.0.0") << "missing tool";
}

TEST_F(DavornTest, TheProCardJoinsChipAndToolVersions)
{
    auto card = addCard(0x3132, 0);
    auto chip = SimHidFunction::find<SimHidRegisterChip>(*card.device);
    ASSERT_TRUE(chip);
    chip->setFlash(0x0C, {1, 0, 2, 16});
    chip->setXdata(0xF051, 0x5A);

    tool.write("echo 'FW_VER: 2.0.1' >&2");
    EXPECT_EQ(apVersion(card), "1.0.2.16.2.0.1");
    // The flash-control location is given back as it was.
    EXPECT_EQ(chip->xdata(0xF051), 0x5A);

    tool.remove();
    EXPECT_EQ(apVersion(card), "1.0.2.16.0.0.0.0");
}

TEST_F(DavornTest, TheProCardSwitchesHdcpDetectionInTheChip)
{
    auto card = addCard(0x3132, 0);
    auto chip = SimHidFunction::find<SimHidRegisterChip>(*card.device);
    auto controller = openPublic(card);
    for (const bool on : {true, false}) {
        chip->setXdata(0x611D, 0);
        ASSERT_EQ(controller->setHDCPMode(on), 0);
        EXPECT_EQ(chip->xdata(0x611C), on ? 0xFF : 0x01);
        EXPECT_EQ(chip->xdata(0x611D), 0x96);
        bool read = !on;
        ASSERT_EQ(controller->getHDCPMode(read), 0);
        EXPECT_EQ(read, on);
    }

    // A HID layer that wants numbered reports is served through report id 1.
    chip->setRefuseReportIdZero(true);
    ASSERT_EQ(controller->setHDCPMode(true), 0);
    bool read = false;
    ASSERT_EQ(controller->getHDCPMode(read), 0);
    EXPECT_TRUE(read);

    // A chip that answers nothing is a failure, not "off".
    chip->failNext(SimHidTransfer::GetFeature, -1);
    EXPECT_EQ(controller->getHDCPMode(read), -13);
    chip->failNext(SimHidTransfer::SetFeature, -1);
    EXPECT_EQ(controller->setHDCPMode(false), -13);
}

TEST_F(DavornTest, TheProCardFailsWithoutItsHidInterfaceOrAfterClosing)
{
    auto card = addCard(0x3132, 0);
    SimHidFunction::find<SimHidRegisterChip>(*card.device)->setPresent(false);
    openPublic(card, -11);

    WYBSDK::Device::WYBDeviceInfo info;
    WYBSDK::Device::Controller::DavornProDeviceController backend(info);
    bool on = false;
    std::string version;
    EXPECT_EQ(backend.getHDCPMode(on), -12);
    EXPECT_EQ(backend.setHDCPMode(on), -12);
    EXPECT_EQ(backend.getAPVersion(version), -12);
}

TEST_F(DavornTest, AFailedFlashReadIsAVersionFailure)
{
    auto card = addCard(0x3132, 0);
    auto chip = SimHidFunction::find<SimHidRegisterChip>(*card.device);
    WYBSDK::Device::WYBDeviceInfo info;
    WYBSDK::Device::Controller::DavornProDeviceController backend(info);
    ASSERT_EQ(backend.openDevice(card.record), 0);
    chip->failNext(SimHidTransfer::GetFeature, -1);
    std::string version = "kept";
    EXPECT_EQ(backend.getAPVersion(version), -16);
    EXPECT_EQ(version, "kept");
    backend.closeDevice();
}

TEST_F(DavornTest, BurstTransfersStayInsideTheCallersBuffers)
{
    auto card = addCard(0x3132, 0);
    auto chip = SimHidFunction::find<SimHidRegisterChip>(*card.device);
    chip->setFlash(0x100, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    CHIDCom com;
    ASSERT_TRUE(com.USBHID_OpenDevice());

    chip->clearLog();
    std::uint8_t four[4] = {};
    ASSERT_TRUE(com.usb_flash_burst_read(0x100, 4, four));
    EXPECT_EQ(std::vector<std::uint8_t>(four, four + 4), (std::vector<std::uint8_t>{9, 8, 7, 6}));
    const auto sent = chip->log(SimHidTransfer::SetFeature);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].data[2], 1); // start
    EXPECT_EQ(sent[1].data[2], 0); // one data request

    chip->clearLog();
    EXPECT_TRUE(com.usb_flash_burst_write(0x200, 0, nullptr));
    EXPECT_EQ(chip->log(SimHidTransfer::SetFeature).size(), 1u);

    const std::uint8_t seven[7] = {1, 2, 3, 4, 5, 6, 7};
    ASSERT_TRUE(com.usb_flash_burst_write(0x200, 7, seven));
    const auto flash = chip->flash();
    EXPECT_EQ(std::vector<std::uint8_t>(flash.begin() + 0x200, flash.begin() + 0x208),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 0xFF}));

    EXPECT_EQ(com.usb_flash_read_size(), 0x10000u);
    EXPECT_TRUE(com.usb_Check_chipID());
    EXPECT_TRUE(com.usb_enter_upgrade_mode());
    EXPECT_FALSE(com.usb_Check_chipID());
}

} // namespace
