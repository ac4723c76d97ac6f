// The end-of-service notice: which of the maker's applications lose their service, with a link to
// the streaming application that replaces them.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). Close closes it, so exec() gives 0. Built for one exec() in the
// language of that moment.
class DlgSoftwareServiceNotice : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgSoftwareServiceNotice(QWidget *parent = nullptr);
};
