#pragma once
// The conversion between the program's 0x00BBGGRR colours and Qt: the
// shell's one (app/widgets/qt/QtBridge.h).

#include "app/widgets/qt/QtBridge.h"
#include "views/common/ColorTypes.h"
