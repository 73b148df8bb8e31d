#pragma once
// Small routines the Qt pages and forms share: placing and moving widgets,
// font colours, combo-box drop-down width, the screen resolution, letting
// the event loop run during long work, and guarded buttons that cannot run
// their action twice at once.

#include "app/GuiHelpers.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QFrame;

namespace lamivex {

void moveControlRight(QWidget* aControl, int aDelta);
void moveControlUp(QWidget* aControl, int aDelta);
// aControl on the reference's top, aGap to the right of it.
void placeRightOf(QWidget* aReference, QWidget* aControl, int aGap);
// Each control right of the one before it; one control changes nothing.
void arrangeControlsInRow(const std::vector<QWidget*>& aControls, int aGap);
void setControlLeftTop(QWidget* aControl, int aLeft, int aTop);
void setControlBounds(QWidget* aControl, int aLeft, int aTop, int aWidth, int aHeight);
void setParentAndBounds(QWidget* aControl, QWidget* aParent, int aLeft, int aTop, int aWidth, int aHeight);
// A one-pixel vertical line at aX over aParent's full height.
QFrame* createVerticalLine(int aX, QWidget* aParent);

// Red when aFlag is set, black otherwise.
void setFontHighlighted(QWidget* aControl, bool aFlag);
void setFontColor(QWidget* aControl, TColorValue aColor);

// When the widest item text is wider than the combo box, the drop-down list
// becomes that text width + 24.
void adjustComboDropDownWidth(QComboBox* aCombo);
int comboDropDownWidth(QComboBox* aCombo);

// Horizontal screen resolution in dots per inch (96 on a standard screen).
int getScreenDpi();
// Lets the event loop handle what is pending (long work calls it so that
// windows repaint).
void processMessages();

// The button's click runs aProc unless the button is disabled; while aProc
// runs the button is disabled, and enabled again afterwards, also when
// aProc throws (the exception then goes on to the caller).
void vclPreventButtonDoubleClick(QAbstractButton* aButton, std::function<void()> aProc);

} // namespace lamivex
