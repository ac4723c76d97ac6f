// The NevornG2 page's volume task thread: the Lamorn page's, under the model's own name.
#pragma once

#include "pages/devinfo/LamornTaskThread.h"

using NevornG2TaskThread = LamornTaskThread;
