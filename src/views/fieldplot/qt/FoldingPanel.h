#pragma once
// A group box that folds to its caption row: the fold picture at its top
// right (drawn here) toggles between the open height and 18 pixels.
// Folding boxes of one column stand in a vertical layout, so the boxes
// below move up when one folds and a hidden box leaves no gap.

#include <QGroupBox>
#include <QPixmap>

class QToolButton;

namespace lamivex {

class FoldingPanel : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kFoldedHeight = 18;

    explicit FoldingPanel(const QString& aTitle, QWidget* aParent = nullptr);
    bool isFolded() const { return fFolded; }
    void setFolded(bool aFolded);
    void toggle() { setFolded(!fFolded); }
    QToolButton* foldButton() const { return fButton; }
    // Pictures in place of the drawn chevrons: one while open, one while folded.
    void setFoldPictures(const QPixmap& aOpen, const QPixmap& aFolded);

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    QPixmap picture() const;
    QToolButton* fButton;
    bool fFolded = false;
    QPixmap fOpenPicture;
    QPixmap fFoldedPicture;
};

// The chevron of a fold picture: downward when open, rightward when folded.
QPixmap foldPicture(bool aFolded);

} // namespace lamivex
