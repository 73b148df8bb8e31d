#pragma once
// The look of the shell: the skin colours on panels and forms, rounded
// panels (drawn, not made of corner pictures) and the round-edged panel.

#include "app/widgets/GuiHelpers.h"

#include <QFrame>

namespace lamivex {

// Colour of a widget's background (its palette's window colour, filled).
void setBackgroundColor(QWidget* aWidget, TColorValue aColor);
TColorValue getBackgroundColor(const QWidget* aWidget);

void setScrollBoxSkinColor(QWidget* aScrollBox);
// aForm takes the panel colour, then aControl the background colour; either may be none.
void applySkinColors(QWidget* aControl, QWidget* aForm);
// aPanel gets rounded corners (radius 10) in the skin background colour on
// a form in the skin panel colour. The corners stay in place on resizes.
void roundPanelCorners(QWidget* aPanel, QWidget* aForm);
bool hasRoundedCorners(const QWidget* aPanel);

// A panel that paints a rounded rectangle (corner ellipse 24 × 24) over its
// client area in its colour.
class TRoundEdgePanel : public QFrame {
    Q_OBJECT

public:
    explicit TRoundEdgePanel(QWidget* aParent = nullptr);
    void setColor(TColorValue aColor);
    TColorValue getColor() const { return fColor; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    TColorValue fColor = 0xFFFFFF;
};

} // namespace lamivex
