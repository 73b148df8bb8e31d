#pragma once
// The fold picture at the top right of a settings column: folding hides
// the column's controls and narrows it to the picture, so the plot beside
// it takes the room; unfolding brings back what was shown.

#include <QObject>
#include <QPointer>

#include <vector>

class QToolButton;
class QWidget;

namespace lamivex {

class TRightSideFold : public QObject {
public:
    // The picture goes first into aColumn's vertical layout.
    explicit TRightSideFold(QWidget* aColumn);

    bool isFolded() const { return fFolded; }
    void setFolded(bool aFolded);
    void toggle() { setFolded(!fFolded); }
    QToolButton* button() const { return fButton; }

private:
    QWidget* fColumn;
    QToolButton* fButton;
    bool fFolded = false;
    int fOpenWidth = 0;
    std::vector<QPointer<QWidget>> fHidden;
};

} // namespace lamivex
