// Timing and screen-size helpers shared by every EDID dialog.
#pragma once

#include "wybsdk/WybEDIDDetailedTiming.h"
#include "wybsdk/WybList.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace edid {

using Timing = WYBSDK::Device::Controller::WybEDIDDetailedTiming;
using TimingList = WYBSDK::WybList<Timing>;

Timing makeTiming(int width, int height, unsigned rate);
// "1920x1080P@60HZ (FPS)".
QString timingText(const Timing &timing);
// Width, height and the rate's numerator; the denominator does not count.
bool sameTiming(const Timing &a, const Timing &b);
bool containsTiming(const QList<Timing> &list, const Timing &timing);
bool containsTiming(const TimingList &list, const Timing &timing);
QList<Timing> toQList(const TimingList &list);
void fromQList(TimingList &target, const QList<Timing> &source);

// The largest width or height (cm) the EDID base block can hold: bytes 21 and 22 are single
// bytes, so 256 would be stored as 0.
constexpr int kMaxScreenCm = 255;
// Width and height in whole centimetres of a 16:9 screen with this diagonal; 0 x 0 for -1.
QList<int> inch2CentWH(int inches);
// The number in a size field's text (" cm" removed); 0 when it is none.
int parserStr2Int(const QString &text);
// The diagonals of the screen-size list, in list order; -1 is Custom.
const QList<int> &screenDiagonals();
// Index into screenDiagonals() whose size equals width x height, else the Custom index.
int compareScreenSize(int width, int height);

// Why an EDID file cannot go to a card whose EDID is `size` bytes: empty when it can. The
// answer is a text key of the dialogs' translation context.
const char *edidFileProblem(const QByteArray &bytes, qint64 size);

} // namespace edid
