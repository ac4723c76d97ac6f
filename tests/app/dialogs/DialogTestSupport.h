// Helpers for driving the application's boxes in tests: a modal run answered by a timer.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs `box` modally and performs `answer` once the run has started; returns exec()'s result.
inline int execAnswered(QDialog &box, std::function<void()> answer)
{
    QTimer::singleShot(0, &box, std::move(answer));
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
