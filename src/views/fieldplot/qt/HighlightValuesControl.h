#pragma once
// One highlight component of the field plot page (maximum, minimum or
// plastic region): the active option, the marker colour and size, and the
// choice between a cross and a point. Each user change calls one handler;
// showing a state from code calls none.

#include "views/fieldplot/DensityPlot.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace lamivex {

// The colours of a colour box, in list order: the 16 standard colours and
// the 4 extended ones; white stands at index 15.
const std::vector<std::pair<QString, QColor>>& colorBoxColors();
inline constexpr int kColorBoxWhite = 15;
// A colour box: one entry per colour with a swatch.
void fillColorBox(QComboBox* aBox);

struct THighlightHandlers {
    std::function<void(bool)> activeChanged;
    std::function<void(int, int)> colorChanged; // colour index, point size
    std::function<void()> pointSelected;
    std::function<void()> crossSelected;
};

class HighlightValuesControl : public QWidget {
    Q_OBJECT

public:
    HighlightValuesControl(const QString& aCaption, QWidget* aParent = nullptr);
    void setHandlers(THighlightHandlers aHandlers) { fHandlers = std::move(aHandlers); }
    void showState(const TMarkerOptions& aMarker, int aColorIndex, bool aActiveEnabled);
    QCheckBox* activeCheckBox() const { return fActive; }
    QComboBox* colorBox() const { return fColor; }
    QRadioButton* pointButton() const { return fPoint; }
    QRadioButton* crossButton() const { return fCross; }

private:
    void colorEdited();
    THighlightHandlers fHandlers;
    QCheckBox* fActive;
    QComboBox* fColor;
    QSpinBox* fSize;
    QRadioButton* fCross;
    QRadioButton* fPoint;
    bool fShowing = false;
};

} // namespace lamivex
