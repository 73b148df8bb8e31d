#pragma once
// The "action" box of a 3D view's settings column: the mouse rotates and
// scrolls the plot (checked at first) or zooms it.

class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace lamivex {

struct TMouseActionButtons {
    QRadioButton* rotate = nullptr;
    QRadioButton* zoom = nullptr;
};

// A folding box on aColumn, added to aColumnLayout.
TMouseActionButtons addMouseActionBox(QWidget* aColumn, QVBoxLayout* aColumnLayout);

} // namespace lamivex
