// Helpers for driving the application's boxes in tests: a modal run answered by a timer.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// What execAnswered() returns when the answer did not end the modal run in time.
inline constexpr int kNotAnswered = -99;

// Runs `box` modally and performs `answer` once the run has started; returns exec()'s result. An
// answer that leaves the box open fails the test after a generous bound instead of hanging it.
inline int execAnswered(QDialog &box, std::function<void()> answer)
{
    QTimer::singleShot(0, &box, std::move(answer));
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &box, [&box] {
        ADD_FAILURE() << "the answer did not end the box's modal run";
        box.done(kNotAnswered);
    });
    bound.start(20000);
    return box.exec();
}

// Clicks the named button of `box` (which must exist and be visible for a real user).
inline void clickButton(QDialog &box, const char *name)
{
    auto *button = box.findChild<QPushButton *>(QString::fromLatin1(name));
    Q_ASSERT(button);
    button->click();
}

inline void pressEscape(QDialog &box)
{
    QTest::keyClick(&box, Qt::Key_Escape);
}

inline QString labelText(const QWidget &box, const char *name)
{
    auto *label = box.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

inline QString imageOf(const QWidget &box, const char *name)
{
    auto *label = box.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->property("imagePath").toString() : QString();
}
