#pragma once
// Picture buttons that light up under the mouse: a label showing a normal
// picture, and a highlighted one while the mouse is over it and the label is
// enabled. The pictures of the shell's small buttons are drawn here.

#include <QPixmap>

class QLabel;

namespace lamivex {

enum class TButtonPicture { Details, Add2Compare, SaveFigure, SaveTable, Settings, QuestionMark };

// The picture of a button (normal or highlighted) in its size: details
// 24 × 23, add to compare 55 × 23, save figure and save table 54 × 23,
// settings 29 × 23, question mark 20 × 17.
QPixmap buttonPicture(TButtonPicture aKind, bool aHighlighted);

// aImage shows aNormal, and aHighLight while the mouse is over it and it is
// enabled. Nothing happens without an image.
void setJPEGImageHighlighting(QLabel* aImage, const QPixmap& aNormal, const QPixmap& aHighLight);

void setImageHighlightingAdd2Compare(QLabel* aImage);
void setImageHighlightingDetails(QLabel* aImage);
void setImageHighlightingQuestionMark(QLabel* aImage);
// Also gives the image the pointing-hand cursor.
void setImageHighlightingSaveFigure(QLabel* aImage);
void setImageHighlightingSaveTable(QLabel* aImage);
void setImageHighlightingSettings(QLabel* aImage);

// The label takes the picture's size and shows it; nothing without either.
void drawJpegToImage(QLabel* aImage, const QPixmap& aPicture);

} // namespace lamivex
