// Choices of checkable buttons from their checked state.
#include "ui/ChosenButton.h"

#include <QAbstractButton>

#include <memory>

void ChosenButton::connect(QAbstractButton *button, QObject *context, std::function<void()> chosen)
{
    // Whether the button was already on when the press began: such a click toggles nothing.
    auto wasOn = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, context,
        [button, wasOn] { *wasOn = button->isChecked(); });
    QObject::connect(button, &QAbstractButton::toggled, context, [chosen](bool on) {
        if (on)
            chosen();
    });
    QObject::connect(button, &QAbstractButton::clicked, context, [button, wasOn, chosen] {
        if (*wasOn && button->isChecked())
            chosen();
        *wasOn = false;
    });
}
