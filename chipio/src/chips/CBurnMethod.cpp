// No burn method exists without the chip maker's kit.
#include "chips/CBurnMethod.h"

CBurnMethod *CBurnMethod::instance(const QString &) { return nullptr; }

void CBurnMethod::destory(const QString &) {}
