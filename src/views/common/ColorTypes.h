#pragma once
// The colour value of the views: the program's 0x00BBGGRR value.

#include "core/base/ColorValue.h"
