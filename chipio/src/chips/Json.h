// JSON text and files to and from AArray; every failure reads as an empty array.
#pragma once

#include "chips/AArray.h"

#include <QString>

// Reentrant: no shared state.
AArray json_decode(const QString &text);
AArray json_decode_file(const QString &path);
QString json_encode(const AArray &a);
