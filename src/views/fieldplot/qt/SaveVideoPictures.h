#pragma once
// The pictures of the two video buttons of the field plot page, drawn
// here: a film strip framing a coloured plot, 35 x 23 for the video of the
// plot and 43 x 23 for the video of the whole window, each in a normal and
// a highlighted form.

#include <QPixmap>

class QLabel;

namespace lamivex {

QPixmap saveVideoPicture(bool aWindowed, bool aHighlighted);
// aImage shows the normal picture and the highlighted one while the mouse
// is over it.
void setImageHighlightingSaveVideo(QLabel* aImage);
void setImageHighlightingSaveVideoWindowed(QLabel* aImage);

} // namespace lamivex
