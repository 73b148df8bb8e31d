#include "pages/material/qt/MaterialPageForm.h"

#include "pages/material/qt/MaterialLineForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lamivex {

namespace {

constexpr int kButtonRowHeight = 24;
// The substrate line lies this far below the top of the bottom button row.
constexpr int kSubstrateDistance = 32;

} // namespace

// The logic with the form's line widgets.
class TMaterialPageForm::Logic : public TMaterialLogic {
public:
    Logic(TMaterialPageEnvironment aEnv, TMaterialPageForm& aForm)
        : TMaterialLogic(std::move(aEnv)), fForm(aForm)
    {
    }

protected:
    std::unique_ptr<TMaterialPageLine> createLineForm(int aIndex) override
    {
        QWidget* parent = aIndex == 0 ? fForm.fSubstrateHolder : fForm.fLinesHolder;
        auto line = std::make_unique<TMaterialLineInputForm>(parent);
        if (aIndex == 0)
            parent->layout()->addWidget(line->widget());
        else
            fForm.fLinesLayout->addWidget(line->widget());
        return line;
    }
    void afterLayerLinesCreated() override { fForm.linesCreated(); }

private:
    TMaterialPageForm& fForm;
};

TMaterialPageForm::TMaterialPageForm(TMaterialPageEnvironment aEnvironment, bool aCreateLines,
                                     QWidget* aParent)
    : QWidget(aParent)
{
    setObjectName("MaterialPage");
    setWindowTitle("Material");
    resize(942, 710);
    setMinimumSize(942, 710);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel");
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    outer->addWidget(panel);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(6);

    fHeadLine = new QLabel(panel);
    QFont bold = fHeadLine->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    fHeadLine->setFont(bold);
    lay->addWidget(fHeadLine);

    // Column captions with their boxes over the line columns.
    auto* captions = new QHBoxLayout;
    captions->setSpacing(6);
    captions->addSpacing(96);
    captions->addWidget(new QLabel("Poisson's ratio", panel));
    fEmodGradient = new QCheckBox("gradient", panel);
    fViscous = new QCheckBox("viscous", panel);
    captions->addWidget(new QLabel("Young's modulus", panel));
    captions->addWidget(fEmodGradient);
    captions->addWidget(fViscous);
    captions->addWidget(new QLabel("select from database", panel));
    captions->addWidget(new QLabel("layer thickness", panel));
    captions->addWidget(new QLabel("intrinsic stresses", panel));
    fInXGradient = new QCheckBox("gradient", panel);
    fInYGradient = new QCheckBox("gradient", panel);
    captions->addWidget(fInXGradient);
    captions->addWidget(fInYGradient);
    captions->addStretch(1);
    lay->addLayout(captions);

    fScroll = new QScrollArea(panel);
    fScroll->setObjectName("ScrollBox1");
    fScroll->setWidgetResizable(true);
    fScroll->setFrameShape(QFrame::StyledPanel);
    fLinesHolder = new QWidget;
    fLinesLayout = new QVBoxLayout(fLinesHolder);
    fLinesLayout->setContentsMargins(0, 0, 0, 0);
    fLinesLayout->setSpacing(0);
    fScroll->setWidget(fLinesHolder);
    lay->addWidget(fScroll, 100);

    auto* buttons = new QWidget(panel);
    buttons->setObjectName("buttonRow");
    buttons->setFixedHeight(kButtonRowHeight);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    fSelectButton = new QPushButton("select all", buttons);
    fDataButton = new QPushButton("edit database", buttons);
    fDefects = new QCheckBox("use internal defects", buttons);
    fDefectsButton = new QPushButton("set internal defects", buttons);
    fGoButton = new QPushButton("OK", buttons);
    row->addWidget(fSelectButton);
    row->addWidget(fDataButton);
    row->addSpacing(16);
    row->addWidget(fDefects);
    row->addWidget(fDefectsButton);
    row->addStretch(1);
    row->addWidget(fGoButton);
    // The button row and the substrate line below it at a fixed distance.
    auto* bottom = new QVBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(buttons);
    bottom->addSpacing(kSubstrateDistance - kButtonRowHeight);
    fSubstrateHolder = new QWidget(panel);
    fSubstrateHolder->setObjectName("substrateLine");
    auto* sub = new QVBoxLayout(fSubstrateHolder);
    sub->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(fSubstrateHolder);
    lay->addLayout(bottom);
    lay->addStretch(1);

    fLogic = std::make_shared<Logic>(std::move(aEnvironment), *this);
    fLogic->setView(this);
    if (aCreateLines)
        ensureLines();

    // One handler per control; the logic's state is shown back.
    connect(fSelectButton, &QPushButton::clicked, this, [this] { fLogic->selectButtonClick(); });
    connect(fGoButton, &QPushButton::clicked, this, [this] { fLogic->clickOKButton(fLogic->goButton()); });
    auto box = [this](QCheckBox* aBox, void (TMaterialLogic::*aSet)(bool)) {
        connect(aBox, &QCheckBox::toggled, this, [this, aSet](bool aOn) {
            if (!fShowing)
                (fLogic.get()->*aSet)(aOn);
        });
    };
    box(fEmodGradient, &TMaterialLogic::setEmodGradientChecked);
    box(fInXGradient, &TMaterialLogic::setIntrinsicXGradientChecked);
    box(fInYGradient, &TMaterialLogic::setIntrinsicYGradientChecked);
    box(fViscous, &TMaterialLogic::setViscousCheckBox);
    box(fDefects, &TMaterialLogic::setDefectsChecked);
    controlsChanged();
}

void TMaterialPageForm::ensureLines()
{
    fLogic->ensureLines();
}

void TMaterialPageForm::linesCreated()
{
    fLinesLayout->addStretch(1);
    // The scroll area is never lower than one line nor higher than all of them.
    const int lineHeight = 29;
    fScroll->setMinimumHeight(lineHeight + 2);
    fScroll->setMaximumHeight(lineHeight * fLogic->getShownLayers() + 2);
}

void TMaterialPageForm::showEvent(QShowEvent* aEvent)
{
    ensureLines();
    QWidget::showEvent(aEvent);
}

TMaterialPageForm::~TMaterialPageForm()
{
    if (fLogic)
        fLogic->setView(nullptr);
}

TMaterialLogic& TMaterialPageForm::logic()
{
    return *fLogic;
}

std::shared_ptr<TMaterialLogic> TMaterialPageForm::page()
{
    return fLogic;
}

TMaterialLineInputForm* TMaterialPageForm::lineForm(int aIndex) const
{
    return dynamic_cast<TMaterialLineInputForm*>(fLogic->line(aIndex));
}

void TMaterialPageForm::controlsChanged()
{
    if (!fLogic)
        return;
    const auto& c = fLogic->controls();
    fShowing = true;
    fHeadLine->setText(QString::fromStdString(c.headLine));
    fSelectButton->setText(QString::fromStdString(c.selectButtonCaption));
    fSelectButton->setEnabled(c.selectButtonEnabled);
    fGoButton->setVisible(c.goButtonVisible);
    fDataButton->setEnabled(c.dataButtonEnabled);
    fEmodGradient->setChecked(c.emodGradientChecked);
    fEmodGradient->setEnabled(c.emodGradientEnabled);
    fInXGradient->setChecked(c.inXGradientChecked);
    fInYGradient->setChecked(c.inYGradientChecked);
    fInXGradient->setEnabled(c.inGradientsEnabled);
    fInYGradient->setEnabled(c.inGradientsEnabled);
    fViscous->setChecked(c.viscousChecked);
    fViscous->setEnabled(c.viscousEnabled);
    fDefects->setChecked(c.defectsChecked);
    fDefects->setEnabled(c.defectsEnabled);
    fDefectsButton->setEnabled(c.defectsEnabled);
    fShowing = false;
}

} // namespace lamivex
