// "About Capture Card": the current and maximum PCIe generation and lane count of a PCIe card.
#pragma once

#include "dialogs/MessageBoxFrame.h"

// Thread-bound (GUI thread). Both buttons close it, so exec() gives 0.
class DlgPCIeDetails : public MessageBoxFrame
{
    Q_OBJECT

public:
    explicit DlgPCIeDetails(QWidget *parent = nullptr);

    void setupData(int currentGen, int maxGen, int currentLanes, int maxLanes);
};
