#pragma once
// The "Indenter Shape" window: the real indenter's profile as a mirrored
// cross-section, the effective indenter or the loaded surface, the grey
// indenter above the silver material and the contact radius dimension,
// drawn with QPainter into an image. One window per program.

#include "pages/load/ShapeWindowInterface.h"
#include "pages/load/ShapeWindowLines.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace lamivex {

class TIndenterShapeWindow : public QWidget, public IIndenterShapeWindow {
public:
    explicit TIndenterShapeWindow(QWidget* aParent = nullptr);

    void setHeightAndWidth(int aHeight, int aWidth) override;
    void showWindow() override { show(); }
    void closeWindow() override { close(); }
    bool isWindowVisible() const override { return isVisible(); }
    void drawNew(const TShapeParam& aShape, double aContactRadius, double aDepth) override;
    void drawRealIndenter(const TShapeParam& aEffShape, const TShapeParam& aRealShape, double aContactRadius,
                          double aDepth, bool aWithoutForce, double aExtMaxShape, bool aDoFill) override;
    bool save2File(const std::string& aFileName) override;
    bool saveDimensioned(int aWidth, int aHeight, int aDpi, const std::string& aFileName);
    void setConstantRange(bool aIsConstant, double aRange);

    const QImage& image() const { return fImage; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    void drawShapeLines(bool aWithSecondLine);

    QImage fImage;
    TShapeLineSettings fSettings;
    TShapeLines fLines;
    double fDepth = 0;
};

// The program's one shape window, created on first use.
TIndenterShapeWindow& getShapeWindow();

} // namespace lamivex
