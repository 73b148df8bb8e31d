#pragma once
// The arrow pictures of foldable option boxes. Every image list hands out
// the pictures of one shared source, drawn once on first use.

#include <QPixmap>

namespace lamivex {

class FoldingPanel;

class IFoldingImageList {
public:
    virtual ~IFoldingImageList() = default;
    virtual QPixmap getFoldUpImage() = 0;    // 18 × 14
    virtual QPixmap getFoldDownImage() = 0;  // 18 × 14
    virtual QPixmap getFoldRightImage() = 0; // 14 × 19
    virtual QPixmap getFoldLeftImage() = 0;  // 14 × 19
};

class TFoldingImageListQt : public IFoldingImageList {
public:
    TFoldingImageListQt();
    QPixmap getFoldUpImage() override;
    QPixmap getFoldDownImage() override;
    QPixmap getFoldRightImage() override;
    QPixmap getFoldLeftImage() override;
};

// How many times the shared pictures were drawn (once per program).
int foldingPictureSourceCount();

// Gives the box the list's arrows: "down" while open, "up" while folded.
void addFolding(FoldingPanel& aBox, IFoldingImageList& aImages);

} // namespace lamivex
