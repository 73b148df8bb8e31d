/*
 * Builds a compact panel of a check box, a colour list, a size field and two radio buttons, and
 * turns their signals into calls of the installed handlers. The size field and the radio buttons
 * also signal when code changes them, so showState raises fShowing while it writes and their slots
 * then stay silent. The check box and the colour list are connected through signals that
 * setChecked and setCurrentIndex do not emit, so they need no such test. Colour and size share one
 * handler, which gets both values whichever of them changed.
 */
#include "views/fieldplot/qt/HighlightValuesControl.h"

#include "app/widgets/qt/QtBridge.h"
#include "views/fieldplot/GraphPageLogic.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace lamivex {

const std::vector<std::pair<QString, QColor>>& colorBoxColors()
{
    // Built once, on the first call; later calls return a reference to the same list.
    static const std::vector<std::pair<QString, QColor>> colors = [] {
        const char* names[] = {"Black",  "Maroon",      "Green",    "Olive",   "Navy",
                               "Purple", "Teal",        "Gray",     "Silver",  "Red",
                               "Lime",   "Yellow",      "Blue",     "Fuchsia", "Aqua",
                               "White",  "Money Green", "Sky Blue", "Cream",   "Medium Gray"};
        std::vector<std::pair<QString, QColor>> list;
        // Names and colours are paired by position, and the length comes from kColorBoxColors, so
        // a colour added there needs a name at the same place.
        for (std::size_t i = 0; i < std::size(kColorBoxColors); ++i)
            list.emplace_back(names[i], toQColor(kColorBoxColors[i]));
        return list;
    }();
    return colors;
}

void fillColorBox(QComboBox* aBox)
{
    // Entries are appended in list order, so in a box that was empty the row number equals the
    // colour index that colorEdited reports.
    for (const auto& [name, color] : colorBoxColors()) {
        QPixmap swatch(12, 12);
        swatch.fill(color);
        aBox->addItem(QIcon(swatch), name);
    }
}

HighlightValuesControl::HighlightValuesControl(const QString& aCaption, QWidget* aParent)
    : QWidget(aParent), fActive(new QCheckBox(aCaption, this)), fColor(new QComboBox(this)),
      fSize(new QSpinBox(this)), fCross(new QRadioButton("cross", this)),
      fPoint(new QRadioButton("point", this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(fActive, 0, 0, 1, 2);
    grid->addWidget(fColor, 0, 2);
    grid->addWidget(fCross, 1, 0);
    grid->addWidget(fPoint, 1, 1);
    grid->addWidget(fSize, 1, 2);
    auto* group = new QButtonGroup(this);
    group->addButton(fCross);
    group->addButton(fPoint);
    fillColorBox(fColor);
    fColor->setMaximumWidth(80);
    // Range and value are set before the signals are connected, so construction calls no handler.
    // A size outside the range is clamped: 25 shows as 20.
    fSize->setRange(1, 20);
    fSize->setValue(5);
    connect(fActive, &QCheckBox::clicked, this, [this](bool c) {
        if (fHandlers.activeChanged)
            fHandlers.activeChanged(c);
    });
    connect(fColor, &QComboBox::activated, this, [this] { colorEdited(); });
    connect(fSize, &QSpinBox::valueChanged, this, [this] {
        if (!fShowing)
            colorEdited();
    });
    // Only the button that becomes checked reports the change.
    connect(fPoint, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !fShowing && fHandlers.pointSelected)
            fHandlers.pointSelected();
    });
    connect(fCross, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !fShowing && fHandlers.crossSelected)
            fHandlers.crossSelected();
    });
}

void HighlightValuesControl::colorEdited()
{
    // A handler may be left unset; calling an empty std::function would throw.
    if (fHandlers.colorChanged)
        fHandlers.colorChanged(fColor->currentIndex(), fSize->value());
}

void HighlightValuesControl::showState(const TMarkerOptions& aMarker, int aColorIndex, bool aActiveEnabled)
{
    fShowing = true;
    fActive->setChecked(aMarker.active);
    fActive->setEnabled(aActiveEnabled);
    // An index outside the list, such as -1, leaves the colour shown before.
    if (aColorIndex >= 0 && aColorIndex < fColor->count())
        fColor->setCurrentIndex(aColorIndex);
    fSize->setValue(aMarker.size);
    (aMarker.point ? fPoint : fCross)->setChecked(true);
    fShowing = false;
}

} // namespace lamivex
