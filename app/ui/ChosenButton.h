// One signal for "the user chose this checkable button", whichever way the choice came.
#pragma once

#include <functional>

class QAbstractButton;
class QObject;

// Thread-bound (GUI thread). A mouse click, a key press and an assistive technology's toggle
// action all turn a checkable button on, but only the first two emit clicked(); a choice is
// therefore taken from the checked state, and a click on the button that is already checked
// (which changes no state) counts as a choice again. A programmatic setChecked(true) counts
// too: code that only shows a state sets it with the button's signals blocked.
class ChosenButton
{
public:
    // Runs `chosen` on each choice of `button` while `context` lives.
    static void connect(QAbstractButton *button, QObject *context, std::function<void()> chosen);
};
