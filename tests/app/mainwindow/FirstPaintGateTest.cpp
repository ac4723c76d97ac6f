// Start-up work held until the main window's first paint.
#include "ui/FirstPaintGate.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(FirstPaintGateTest, WithoutAWindowBeingBuiltWorkRunsAtOnce)
{
    QObject context;
    int runs = 0;
    FirstPaintGate::run(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(FirstPaintGateTest, HeldWorkRunsInOrderAfterTheFirstPaintThenTheGateIsOpen)
{
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    auto *child = new QLabel(QStringLiteral("text"), window.get());
    Q_UNUSED(child);
    new FirstPaintGate(window.get());
    QObject context;
    std::vector<int> order;
    FirstPaintGate::run(&context, [&] { order.push_back(1); });
    FirstPaintGate::run(&context, [&] { order.push_back(2); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.empty()); // nothing painted yet

    // A paint of another window does not open the gate.
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
    EXPECT_TRUE(order.empty());

    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, 5000));
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));

    // Open: later work runs at once, while the window still exists.
    FirstPaintGate::run(&context, [&] { order.push_back(3); });
    EXPECT_EQ(order.back(), 3);
}

TEST(FirstPaintGateTest, WorkOfAGoneContextOrAGoneWindowIsDropped)
{
    int runs = 0;
    {
        QWidget window;
        new FirstPaintGate(&window);
        auto gone = std::make_unique<QObject>();
        QObject stays;
        FirstPaintGate::run(gone.get(), [&] { runs += 10; });
        FirstPaintGate::run(&stays, [&] { runs += 1; });
        gone.reset();
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return runs != 0; }, 5000));
        EXPECT_EQ(runs, 1);
    }
    {
        runs = 0;
        auto window = std::make_unique<QWidget>();
        new FirstPaintGate(window.get());
        QObject context;
        FirstPaintGate::run(&context, [&] { ++runs; });
        window.reset(); // closed before it ever painted
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0);
        FirstPaintGate::run(&context, [&] { ++runs; }); // no gate left: at once
        EXPECT_EQ(runs, 1);
    }
}

} // namespace
