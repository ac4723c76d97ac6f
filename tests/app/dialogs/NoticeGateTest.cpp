// Boxes that wait for the first-start notices: none opens while the notices are due, and once
// they are done the waiting boxes open one at a time, in the order they were asked for.
#include "dialogs/NoticeGate.h"
#include "dialogs/DlgNetworkMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QPointer<DlgNetworkMessageBox> networkBox()
{
    auto *box = new DlgNetworkMessageBox(nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->showNoNetworkMessage();
    return box;
}

int visibleCount(const QList<QPointer<DlgNetworkMessageBox>> &boxes)
{
    int n = 0;
    for (const auto &box : boxes)
        n += box && box->isVisible() ? 1 : 0;
    return n;
}

} // namespace

TEST(NoticeGate, WaitingBoxesOpenOneAtATimeInTheirOrder)
{
    auto owner = std::make_unique<QObject>();
    NoticeGate &gate = NoticeGate::instance();
    gate.hold(owner.get());

    const QList<QPointer<DlgNetworkMessageBox>> boxes
        = { networkBox(), networkBox(), networkBox() };
    for (const auto &box : boxes)
        gate.show(box);
    EXPECT_EQ(visibleCount(boxes), 0) << "a box opened while the notices were due";

    gate.done();
    for (int i = 0; i < boxes.size(); ++i) {
        ASSERT_TRUE(boxes.at(i)) << "box " << i << " went before its turn";
        EXPECT_TRUE(boxes.at(i)->isVisible()) << "box " << i << " did not open in its turn";
        EXPECT_EQ(visibleCount(boxes), 1) << "two boxes open at once after box " << i;
        boxes.at(i)->close();
        QTest::qWait(50); // the closed box is deleted later; the next follows it
    }
    EXPECT_EQ(visibleCount(boxes), 0);
    EXPECT_FALSE(gate.held());
}

TEST(NoticeGate, ABoxDeletedWhileWaitingIsSkippedAndTheNextStillOpens)
{
    auto owner = std::make_unique<QObject>();
    NoticeGate &gate = NoticeGate::instance();
    gate.hold(owner.get());
    QPointer<DlgNetworkMessageBox> first = networkBox();
    QPointer<DlgNetworkMessageBox> second = networkBox();
    QPointer<DlgNetworkMessageBox> third = networkBox();
    gate.show(first);
    gate.show(second);
    gate.show(third);

    delete second.data(); // its page went while the notices were open
    gate.done();
    ASSERT_TRUE(first && third);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(third->isVisible());

    delete first.data(); // gone without being closed: the next still follows
    QTest::qWait(50);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->isVisible());
    third->close();
    QTest::qWait(50);
    EXPECT_FALSE(gate.held());

    // With nothing held a box opens at once.
    QPointer<DlgNetworkMessageBox> later = networkBox();
    gate.show(later);
    EXPECT_TRUE(later->isVisible());
    later->close();
    QTest::qWait(50);
}

// However a waiting box is ended before its turn, it leaves the queue: it never shows, and the
// box behind it still opens. A box asked for twice (a poll that asks again) waits once.
TEST(NoticeGate, ABoxEndedWhileWaitingNeverShows)
{
    const struct
    {
        const char *what;
        std::function<void(DlgNetworkMessageBox *)> end;
    } cases[] = {
        { "done()", [](DlgNetworkMessageBox *box) { box->done(3); } },
        { "accept()", [](DlgNetworkMessageBox *box) { box->accept(); } },
        { "reject()", [](DlgNetworkMessageBox *box) { box->reject(); } },
        { "close()", [](DlgNetworkMessageBox *box) { box->close(); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto owner = std::make_unique<QObject>();
        NoticeGate &gate = NoticeGate::instance();
        gate.hold(owner.get());
        auto ended = std::make_unique<DlgNetworkMessageBox>();
        ended->showNoNetworkMessage();
        QPointer<DlgNetworkMessageBox> next = networkBox();
        gate.show(ended.get());
        gate.show(ended.get());
        gate.show(next);
        EXPECT_TRUE(gate.isWaiting(ended.get()));

        c.end(ended.get());
        EXPECT_FALSE(gate.isWaiting(ended.get()));
        gate.done();
        QTest::qWait(50);
        EXPECT_FALSE(ended->isVisible()) << "the box showed after it had ended";
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->isVisible()) << "the box behind it did not open";
        next->close();
        QTest::qWait(50);
        EXPECT_FALSE(gate.held());
    }
}

// The application ending (a quit, the window closed): the boxes that waited leave the queue and
// never show, nor does a box asked for afterwards; notices held again open the gate again.
TEST(NoticeGate, AShutGateOpensNoBoxUntilNoticesAreHeldAgain)
{
    auto owner = std::make_unique<QObject>();
    NoticeGate &gate = NoticeGate::instance();
    gate.hold(owner.get());
    const QList<QPointer<DlgNetworkMessageBox>> boxes = { networkBox(), networkBox() };
    for (const auto &box : boxes)
        gate.show(box);

    gate.shut();
    QTest::qWait(50);
    for (const auto &box : boxes) {
        ASSERT_TRUE(box);
        EXPECT_FALSE(gate.isWaiting(box));
    }
    EXPECT_EQ(visibleCount(boxes), 0) << "a waiting box opened after the gate was shut";
    EXPECT_FALSE(gate.held());
    const QPointer<DlgNetworkMessageBox> later = networkBox();
    gate.show(later);
    QTest::qWait(50);
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->isVisible()) << "a box asked for after the gate was shut opened";
    EXPECT_FALSE(gate.isWaiting(later));

    gate.hold(owner.get());
    gate.done();
    EXPECT_FALSE(gate.isShut());
    const QPointer<DlgNetworkMessageBox> next = networkBox();
    gate.show(next);
    EXPECT_TRUE(next->isVisible()) << "the gate stayed shut";
    next->close();
    QTest::qWait(50);
    for (const auto &box : boxes)
        delete box.data();
    delete later.data();
}
