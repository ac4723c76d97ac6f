// Serial line controls of the I/O instance over a serial port on a pseudo-terminal.
#include "instance/CIoInstance.h"
#include "ports/CPort.h"
#include "PtyPeer.h"

#include <gtest/gtest.h>

namespace {

// Drives the serial setters of CIoInstance and reads the result back, either through the matching
// getter or from the "serialport" section of params(). Three of the tests start from a
// SerialInstance, which selects connect type 0 and hands the instance the path of a
// pseudo-terminal. The other two use a bare instance, one with a connect type that has no port and
// one for values that need none. section() answers an empty array for a missing key, so an absent
// section fails an expectation and is not dereferenced.
AArray section(const AArray &a, const char *key)
{
    return a.is_set(key) && a[key].is_array() ? *a[key].array() : AArray();
}

struct SerialInstance
{
    SerialInstance()
        : io("serial")
    {
        io._SetConnectType(0);
        io.setCommPort(peer.path().c_str());
    }
    // The peer is declared before the instance, so it is built first and destroyed last; the
    // constructor above needs its path, and the terminal outlasts the port opened on it.
    PtyPeer peer;
    CIoInstance io;
};

TEST(SerialControls, SettersRecordAndReachThePort)
{
    SerialInstance s;
    s.io._SetCommBreak();
    const AArray sp = section(s.io.params(), "serialport");
    EXPECT_TRUE(sp["commbreak"].toBool());
    EXPECT_EQ(sp["port-name"].toString(), s.peer.path());
    s.io._SetBaudrate(57600);
    EXPECT_EQ(s.io._GetBaudrate(), 57600u);
    s.io._SetRTSControl(true);
    EXPECT_TRUE(s.io._GetRTSControl());
    s.io._SetDTR(true);
    EXPECT_TRUE(s.io._GetDTR());
    // The serial ports do not report modem lines nobody handed them.
    EXPECT_FALSE(s.io._GetCTS());
    EXPECT_FALSE(s.io._GetDSR());
}

TEST(SerialControls, RtsToggleFollowsTheExclusiveOr)
{
    SerialInstance s;
    // Equal flags leave RTS reported on and different flags leave it off, which for these two
    // pairs is the inverse of their exclusive or.
    s.io._TogRtsStatus(true, true, 1);
    EXPECT_TRUE(s.io._GetRTS());
    s.io._TogRtsStatus(true, false, 1);
    EXPECT_FALSE(s.io._GetRTS());
    // RTS is off from the toggle above, so the reset has a visible change to make.
    s.io._RtsReset(true);
    EXPECT_TRUE(s.io._GetRTS());
    EXPECT_TRUE(s.io._IsIoCommPortReady());
}

TEST(SerialControls, LineParametersRoundTrip)
{
    SerialInstance s;
    // The arguments come back in the getter's order of port, baud, data, stop, parity and flow.
    // The port number 3 becomes the name "COM3" and replaces the path of the pseudo-terminal.
    s.io._SetParam_SerialPort(3, 115200, 8, 0, 2, 0);
    EXPECT_EQ(section(s.io.params(), "serialport")["port-name"].toString(), "COM3");
    int port, baud, data, stop, parity, flow;
    s.io._GetParam_SerialPort(port, baud, data, stop, parity, flow);
    EXPECT_EQ(port, 3);
    EXPECT_EQ(baud, 115200);
    EXPECT_EQ(parity, 2);
    EXPECT_EQ(flow, 0);
}

TEST(SerialControls, NoPortForTheConnectType)
{
    CIoInstance io("noport");
    io._SetConnectType(3);
    testing::internal::CaptureStderr();
    // The 7s are no valid outcome, so a -1 in a slot proves that the getter wrote it.
    int values[6] = { 7, 7, 7, 7, 7, 7 };
    io._GetParam_SerialPort(values[0], values[1], values[2], values[3], values[4], values[5]);
    for (int v : values)
        EXPECT_EQ(v, -1);
    EXPECT_FALSE(io._GetRTS());
    EXPECT_EQ(io._GetBaudrate(), 0u);
    io._SetRTS(true);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(io.error().message, "Please set connect type");
}

TEST(SerialControls, PlainValues)
{
    CIoInstance io("plain");
    // An argument of -1 asks for the stored value without changing it, while another value is
    // stored first: 0 at the start, then 32, which the next query still returns. HaveI2C() below
    // works the same way, with 5 read as true.
    EXPECT_EQ(io.DataBits(-1), 0);
    EXPECT_EQ(io.DataBits(32), 32);
    EXPECT_EQ(io.DataBits(-1), 32);
    EXPECT_FALSE(io.HaveI2C(-1));
    EXPECT_TRUE(io.HaveI2C(5));
    EXPECT_TRUE(io.HaveI2C(-1));
    EXPECT_EQ(io.Get_bPopMsgBox(), 0);
    EXPECT_THROW(io._GetResetCodeCtrl(), const char *);
    EXPECT_EQ(io._GetScalerPortAddress(), -1);
}

} // namespace
