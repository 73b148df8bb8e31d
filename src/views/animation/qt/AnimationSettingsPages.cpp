/*
 * Builds two settings pages as Qt widgets and keeps each in step with a logic object it shares.
 * The constructors create the controls from tables, connect them so that an edit reaches the logic
 * at once, register the page with the logic and then call updatePage to load the stored values.
 * The registration refers back to the page, so each destructor removes it. Table indexes also give
 * the positions in the member arrays of controls.
 */
#include "views/animation/qt/AnimationSettingsPages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

namespace {

struct TFormulaGroup {
    const char* title;
    int first; // the formula of "from:"; "to:" is the next one
};

// One group box. Each group in it stands for two formulas, so first = 11 covers 11 and 12.
struct TFormulaSection {
    const char* title;
    const char* hint;
    std::vector<TFormulaGroup> groups;
};

// The list order decides where the boxes go, while the numbers tie a row to its formulas. Each
// index from 1 to kAnimationFormulaCount has to be covered, because updatePage uses the entries of
// fEdits without a null check.
const std::vector<TFormulaSection>& formulaSections()
{
    static const std::vector<TFormulaSection> sections = {
        {"forces",
         "use f as variable",
         {{"normal load F", 1},
          {"lateral load tx", 3},
          {"lateral load ty", 5},
          {"torque rot load", 7},
          {"tilting moment mt", 9}}},
        {"stresses",
         "use p as variable",
         {{"intrinsic stress x", 11}, {"intrinsic stress y", 13}, {"youngs modulus", 23}}},
        {"c's", "use c as variable", {{"c0", 15}, {"c2", 17}, {"c4", 19}, {"c6", 21}}},
        {"height", "use h as variable", {{"height", 27}}},
        {"poisson ratio", "use n as variable", {{"poisson ratio", 25}}},
        {"tilting angle \xC3\x9F", "use b as variable", {{"tilting angle \xC3\x9F", 29}}},
        {"contact radius", "use a as variable", {{"contact radius", 31}}},
    };
    return sections;
}

} // namespace

TAnimateOptionsForm::TAnimateOptionsForm(std::shared_ptr<TAnimationOptionsLogic> aLogic, QWidget* aParent)
    : QWidget(aParent), fLogic(std::move(aLogic))
{
    setObjectName("AnimateOptionsForm");
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget;
    panel->setObjectName("Panel");
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel("define your default options for animate parameters"));
    auto* columns = new QGridLayout;
    int slot = 0;
    for (const auto& section : formulaSections()) {
        auto* box = new QGroupBox(QString::fromUtf8(section.title));
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(2);
        auto* hint = new QLabel(section.hint);
        hint->setEnabled(false);
        grid->addWidget(hint, 0, 0, 1, 5);
        int row = 1;
        for (const auto& g : section.groups) {
            grid->addWidget(new QLabel(QString::fromUtf8(g.title)), row, 0);
            for (int k = 0; k < 2; ++k) {
                // Torque, with first = 7, gets edits for formulas 7 and 8, kept at fEdits[6] and
                // fEdits[7].
                const int idx = g.first + k;
                auto* edit = new QLineEdit;
                edit->setObjectName(QString::fromLatin1(animationFormulaInfo(idx).key) + "Edit");
                edit->setMaximumWidth(90);
                fEdits[static_cast<std::size_t>(idx - 1)] = edit;
                // Column 0 holds the title; k = 0 fills columns 1 and 2, k = 1 columns 3 and 4,
                // hence the hint's span of five.
                grid->addWidget(new QLabel(k == 0 ? "from:" : "to:"), row, 1 + 2 * k);
                grid->addWidget(edit, row, 2 + 2 * k);
                connect(edit, &QLineEdit::textChanged, this,
                        [this, idx](const QString& t) { fLogic->setInput(idx, t.toStdString()); });
            }
            ++row;
        }
        grid->setRowStretch(row, 1);
        // Fills downwards, four boxes to a column: slot 3 goes to row 3, column 0, and slot 4 to
        // row 0, column 1. Seven sections leave row 3, column 1 free for the side layout; an
        // eighth would land on it.
        columns->addWidget(box, slot % 4, slot / 4);
        ++slot;
    }
    auto* steps = new QGroupBox("steps");
    auto* stepsLayout = new QHBoxLayout(steps);
    fSteps = new QSpinBox;
    fSteps->setObjectName("StepSpinEdit");
    fSteps->setRange(2, 100);
    // Set before valueChanged is connected, so this start value doesn't reach the logic.
    fSteps->setValue(10);
    stepsLayout->addWidget(fSteps);
    stepsLayout->addStretch(1);
    auto* view = new QGroupBox("on result view");
    auto* viewLayout = new QHBoxLayout(view);
    fRadius = new QRadioButton("contact radius");
    fRadius->setObjectName("showRadiusRB");
    fArea = new QRadioButton("contact area");
    fArea->setObjectName("showAreaRB");
    viewLayout->addWidget(new QLabel("show"));
    viewLayout->addWidget(fRadius);
    viewLayout->addWidget(new QLabel("or"));
    viewLayout->addWidget(fArea);
    viewLayout->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addWidget(steps);
    side->addWidget(view);
    side->addStretch(1);
    columns->addLayout(side, 3, 1);
    layout->addLayout(columns);
    layout->addStretch(1);
    scroll->setWidget(panel);
    outer->addWidget(scroll);
    connect(fSteps, &QSpinBox::valueChanged, this, [this](int v) { fLogic->setStepValue(v); });
    // Both buttons share a parent, which makes them exclusive. A switch toggles both, so the
    // handler runs for each and writes both states.
    for (QRadioButton* b : {fRadius, fArea})
        connect(b, &QRadioButton::toggled, this, [this] {
            fLogic->setShowRadiusValue(fRadius->isChecked());
            fLogic->setShowAreaValue(fArea->isChecked());
        });
    fLogic->setFormular(this);
    updatePage();
}

// The logic is shared and may outlive the page, so its pointer to the page is cleared here.
TAnimateOptionsForm::~TAnimateOptionsForm()
{
    fLogic->setFormular(nullptr);
}

void TAnimateOptionsForm::setComponentParent(INativeTabSheet& aSheet)
{
    if (QWidget* tab = widgetOf(aSheet.getComponent()))
        fillParent(this, tab);
}

std::shared_ptr<IAnimationOptionsFormular>
TFormularFactorySettingsWithAnimationQt::createAnimationOptionsFormular(
    std::shared_ptr<TAnimationOptionsLogic> aLogic)
{
    return heldForm<IAnimationOptionsFormular>(new TAnimateOptionsForm(std::move(aLogic)));
}

void TAnimateOptionsForm::updatePage()
{
    for (int i = 1; i <= kAnimationFormulaCount; ++i)
        fEdits[static_cast<std::size_t>(i - 1)]->setText(QString::fromStdString(fLogic->getInput(i)));
    const bool radius = fLogic->getShowRadiusValue();
    const bool area = fLogic->getShowAreaValue();
    const int steps = fLogic->getStepValue();
    {
        // Without the blockers, setChecked would run the toggled handler and write button states
        // back to the logic during loading.
        const QSignalBlocker b1(fRadius), b2(fArea);
        fRadius->setChecked(radius);
        fArea->setChecked(area);
    }
    // Not blocked: the spin box limits a stored value to 2 to 100, and a change goes back to the
    // logic. A stored 1, loaded while the box shows 10, appears as 2 and calls setStepValue(2).
    fSteps->setValue(steps);
}

TAniPanelOptionsForm::TAniPanelOptionsForm(std::shared_ptr<TAniPanelOptionsLogic> aLogic, QWidget* aParent)
    : QWidget(aParent), fLogic(std::move(aLogic))
{
    setObjectName("aniPanelOptionsForm");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("define which parameters should be shown during animation play"));
    struct Group {
        const char* title;
        std::vector<int> options; // indexes of aniPanelOptionInfo in the group's order
    };
    // forces: normal, tx, ty, torque, tilting angle, tilting moment; other:
    // indenter, material, radius, time; then the four coefficients.
    const Group groups[] = {
        {"forces", {0, 1, 2, 3, 5, 4}}, {"other", {7, 6, 8, 9}}, {"stress distribution", {10, 11, 12, 13}}};
    auto* row = new QHBoxLayout;
    for (const auto& g : groups) {
        auto* box = new QGroupBox(g.title);
        auto* v = new QVBoxLayout(box);
        v->setSpacing(4);
        for (int i : g.options) {
            const auto& info = aniPanelOptionInfo(i);
            auto* cb = new QCheckBox(info.caption);
            cb->setObjectName(info.key);
            // Stored by option index, not by place in the group: option 5 is shown above option 4
            // but stays at fBoxes[5], where updatePage looks for it.
            fBoxes[static_cast<std::size_t>(i)] = cb;
            v->addWidget(cb);
            connect(cb, &QCheckBox::toggled, this, [this, i](bool on) {
                // Starts from the current options and changes one flag through its member pointer,
                // so the other flags keep their values.
                TShowValuesRecord o = fLogic->getOptions();
                o.*aniPanelOptionInfo(i).field = on;
                fLogic->setOptions(o);
            });
        }
        v->addStretch(1);
        row->addWidget(box);
    }
    layout->addLayout(row);
    layout->addStretch(1);
    fLogic->setChangedHandler([this] { updatePage(); });
    updatePage();
}

// The handler captures this, so it must not stay in the shared logic once the page is gone.
TAniPanelOptionsForm::~TAniPanelOptionsForm()
{
    fLogic->setChangedHandler(nullptr);
}

void TAniPanelOptionsForm::updatePage()
{
    const TShowValuesRecord o = fLogic->getOptions();
    for (int i = 0; i < kAniPanelOptionCount; ++i) {
        QCheckBox* cb = fBoxes[static_cast<std::size_t>(i)];
        // Keeps setChecked from calling setOptions for each box that changes while the loop still
        // reads from the copy o.
        const QSignalBlocker block(cb);
        cb->setChecked(o.*aniPanelOptionInfo(i).field);
    }
}

} // namespace lamivex
