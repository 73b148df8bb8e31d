#pragma once
// One horizontal colour bar (TcolorBarForm): the material name on the left,
// the colour strip painted from a colour handler, the global extremes and
// the unit beneath it, and markers for zero and the local extremes above.
// The widget paints everything itself; positions are those of the bar's
// fixed layout (strip at (79, 27), 12 pixels high, panel 60 pixels high).

#include "views/common/ColorBar.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace lamivex {

// A widget as the parent colour bars are placed on.
class TQtColorBarParent : public IColorBarParent {
public:
    explicit TQtColorBarParent(QWidget* aWidget) : fWidget(aWidget) {}
    QWidget* widget() const { return fWidget; }

private:
    QWidget* fWidget;
};

class TcolorBarForm : public QWidget, public IColorBarComponentFormular {
    Q_OBJECT

public:
    static constexpr int kPanelHeight = 60;
    static constexpr int kStripLeft = 79;
    static constexpr int kStripTop = 27;
    static constexpr int kStripHeight = 12;
    static constexpr int kStripRightMargin = 16;

    explicit TcolorBarForm(QWidget* parent = nullptr);

    void setGlobalMinMaxValuesAndUnit(const std::string& minValue, const std::string& maxValue,
                                      const std::string& unitValue) override;
    void setLogicClass(IColorBarComponentLogic* logic) override { fLogicClass = logic; }
    void setComponentParent(IColorBarParent* par) override;
    void setPosition(int aLeft, int aTop, int aWidth) override;
    void setVisibility(bool value) override;
    void updateBar(IColorHandler* handler) override;
    void showName(bool value) override;
    void setMaterialName(const std::string& value) override;
    void drawZeroLineAndNumber(double position) override;
    void drawLocalMin(double position, const std::string& text) override;
    void drawLocalMax(double position, const std::string& text) override;
    int getBarHeight() const override { return kPanelHeight; }

    // The bar with its visible labels as a new picture of the panel's size.
    QImage createAsImage() const;
    // The boxes of the labels drawn, in the bar's coordinates.
    std::vector<QRect> shownLabelRects() const;

    int stripWidth() const { return fStrip.width(); }
    const QImage& strip() const { return fStrip; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Label {
        QString text;
        int left = 0;
        int top = 0;
        bool visible = true;
        // Left at its marker, before the labels of its row are moved apart.
        int wantedLeft = 0;
        // False where the bar is too short for it beside the others.
        bool fits = true;
        bool shown() const { return visible && fits && !text.isEmpty(); }
    };
    void paintBar(QPainter& p) const;
    void layoutLabels();
    // Keeps the local minimum and maximum labels apart.
    void placeMarkerLabels();
    int textWidth(const QString& text) const;
    // Column of a marker, -1 when the strip has no size.
    int drawMarker(double position, int top, int bottom);

    IColorBarComponentLogic* fLogicClass = nullptr;
    bool fWantVisible = false;
    QImage fStrip;
    Label fName{"substrate:", 10, 23};
    Label fMin{"min", kStripLeft, 41};
    Label fMax{"max", 0, 41};
    Label fUnit{"unit", 0, 41};
    Label fLocMin{"", 0, 10, false};
    Label fLocMax{"", 0, 10, false};
    Label fZero{"0", 0, 10, false};
};

// Makes unparented bar widgets; a widget its Qt parent has already deleted
// is not deleted again.
class TQtColorBarFormFactory : public IColorBarFormFactory {
public:
    IColorBarComponentFormularPtr createColorBarComponentFormular() override;
};

// All shown bars of the component in one picture (for picture export).
QImage createColorBarsAsImage(const TColorBarComponentLogic& logic);

} // namespace lamivex
