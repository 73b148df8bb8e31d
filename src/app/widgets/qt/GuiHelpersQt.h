#pragma once
// Small routines the Qt pages and forms share: placing and moving widgets,
// font colours, combo-box drop-down width, the screen resolution, letting
// the event loop run during long work, and guarded buttons that cannot run
// their action twice at once.

#include "app/widgets/GuiHelpers.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace lamivex {

// Controls made at run time as copies of designed ones; each is placed on
// (and owned by) the given widget. Signal connections are not copied.
// A label with the template's position, text, font, alignment and visibility.
QLabel* copyLabel(const QLabel* aTemplate, QWidget* aParent);
// An edit named aName with the template's properties (copyEditProperties).
QLineEdit* copyEdit(const QLineEdit* aTemplate, const QString& aName, QWidget* aOwner);
// Position, width, font, height, enabled state and text.
void copyEditProperties(const QLineEdit* aTemplate, QLineEdit* aTarget);
// Geometry, visibility, enabled state, text, checked state and font size.
QCheckBox* copyCheckBox(const QCheckBox* aTemplate, QWidget* aOwner);
// On the template's parent: geometry, enabled state, frame and background.
QFrame* copyPanel(const QFrame* aTemplate);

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

// The width at which aEdit shows aSample whole in its font and style.
int lineEditWidthFor(const QLineEdit* aEdit, const QString& aSample);

// Horizontal screen resolution in dots per inch (96 on a standard screen).
int getScreenDpi();
// Lets the event loop handle what is pending (long work calls it so that
// windows repaint).
void processMessages();
// A new plot queues a replot of itself. A plot that is still hidden replots
// at its first show anyway (its first resize event), so the queued one is
// dropped: the start-up does not draw plots nobody sees. Call it right after
// creating the plot, before anything else is posted to it.
void dropQueuedFirstReplot(QObject* aNewPlot);

// The button's click runs aProc unless the button is disabled; while aProc
// runs the button is disabled, and enabled again afterwards. An exception
// of aProc is logged as an error and goes no further.
void vclPreventButtonDoubleClick(QAbstractButton* aButton, std::function<void()> aProc);
// The same with the button as sender.
void vclPreventButtonWithSenderDoubleClick(QAbstractButton* aButton, std::function<void(QObject*)> aProc);

// The program file's full name.
std::string getExeName();

} // namespace lamivex
