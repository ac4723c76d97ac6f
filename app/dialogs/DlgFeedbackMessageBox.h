// The message box of the feedback form: the leave question, the sending notice and the two
// outcomes of sending.
#pragma once

#include "dialogs/MessageBoxFrame.h"

enum MESSAGE_TYPE {
    MESSAGE_CLOSE_CONFIRM = 0,
    MESSAGE_SENDING = 1,
    MESSAGE_SEND_SUCCESS = 2,
    MESSAGE_SEND_FAILED = 3
};

// Thread-bound (GUI thread). Results of exec(): -1 after OK in the leave question and after
// either button of the outcome boxes; 0 after Cancel or the close button in the leave question
// and after Escape anywhere.
class DlgFeedbackMessageBox : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgFeedbackMessageBox(QWidget *parent = nullptr);

    // Turns a new box into one of the four messages. Each call connects the buttons again, so
    // callers give a box one type and build a new box for the next message.
    void setType(MESSAGE_TYPE type);
};
