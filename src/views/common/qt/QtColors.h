#pragma once
// The one conversion between the core's 0x00BBGGRR colours and Qt.

#include "views/common/ColorTypes.h"

#include <QColor>

namespace lamivex {

inline QColor toQColor(TColor c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline TColor fromQColor(const QColor& c)
{
    return rgbColor(c.red(), c.green(), c.blue());
}

} // namespace lamivex
