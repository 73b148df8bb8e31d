#include "viewers/scene3d/qt/Scene3DViewForm.h"

#include "core/params/AnimationList.h"
#include "viewers/scene3d/ColorBarSetup.h"
#include "viewers/scene3d/qt/SceneView.h"
#include "views/common/qt/ColorBarPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lamivex {

Scene3DViewForm::Scene3DViewForm(QWidget* aParent) : QWidget(aParent)
{
    setWindowTitle(tr("Doralin"));
    auto* layout = new QVBoxLayout(this);
    if (SceneView::openGlAvailable()) {
        fView = new SceneView(this);
        layout->addWidget(fView, 1);
    } else {
        fNoGl = new QLabel(tr("No OpenGL 3.3 core context: the 3D scene cannot be shown."), this);
        fNoGl->setTextFormat(Qt::PlainText);
        fNoGl->setAlignment(Qt::AlignCenter);
        layout->addWidget(fNoGl, 1);
    }
    fMainLayout = layout;
    // The field's colour bars at the bottom of the scene, one above the other.
    fColorPanel = new QWidget(this);
    fBarLayout = new QVBoxLayout(fColorPanel);
    fBarLayout->setContentsMargins(0, 0, 0, 0);
    fBarLayout->setSpacing(0);
    fBars.push_back(new ColorBarPanel(fColorPanel));
    fBars.front()->setPosition(0, 0, 640);
    fBars.front()->setFixedSize(640, fBars.front()->height());
    fBars.front()->showName(false);
    fBarLayout->addWidget(fBars.front(), 0, Qt::AlignHCenter);
    layout->addWidget(fColorPanel, 0, Qt::AlignHCenter);
    // The force bar of an animation, below the field's bars or at the top.
    fForceBar = new ColorBarPanel(this);
    fForceBar->setPosition(0, 0, 640);
    fForceBar->setFixedSize(640, fForceBar->height());
    fForceBar->showName(false);
    fForceBar->hide();
    layout->addWidget(fForceBar, 0, Qt::AlignHCenter);
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(tr("data"), this));
    fData = new QComboBox(this);
    options->addWidget(fData);
    options->addWidget(new QLabel(tr("step"), this));
    fStep = new QSpinBox(this);
    fStep->setRange(0, 0);
    options->addWidget(fStep);
    fContour = new QCheckBox(tr("contour plot"), this);
    options->addWidget(fContour);
    options->addWidget(new QLabel(tr("transparency"), this));
    fTransparency = new QSpinBox(this);
    fTransparency->setRange(0, 100);
    options->addWidget(fTransparency);
    fRange = new QLabel(this);
    fRange->setTextFormat(Qt::PlainText);
    options->addWidget(fRange, 1);
    layout->addLayout(options);

    auto* groups = new QHBoxLayout;
    auto* planes = new QGroupBox(tr("planes"), this);
    auto* planeGrid = new QGridLayout(planes);
    const std::pair<const char*, const char*> planeNodes[] = {
        {"xy", TSceneModel::kFieldXY}, {"xz", TSceneModel::kFieldXZ}, {"yz", TSceneModel::kFieldYZ},
        {"xy2", "fieldMeshXYBottom"},  {"xz2", "fieldMeshXZBack"},    {"yz2", "fieldMeshYZRight"}};
    for (const auto& [label, nodeName] : planeNodes) {
        auto* box = new QCheckBox(QString::fromLatin1(label), planes);
        box->setChecked(true);
        const int i = int(fPlaneBoxes.size());
        planeGrid->addWidget(box, i / 3, i % 3);
        fPlaneBoxes.emplace_back(QString::fromLatin1(label), box);
        const std::string name = nodeName;
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            fModel.node(name).visible = on;
            if (fView)
                fView->update();
        });
    }
    groups->addWidget(planes);

    auto* sample = new QGroupBox(tr("sample"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    fDifferentScales = new QCheckBox(tr("different color scales"), sample);
    fShowBars = new QCheckBox(tr("show color bar(s)"), sample);
    fShowBars->setChecked(true);
    fShowForceBar = new QCheckBox(tr("show force bar"), sample);
    fShowForceBar->setChecked(true);
    fForceBarTop = new QCheckBox(tr("force bar at top"), sample);
    for (QCheckBox* box : {fDifferentScales, fShowBars, fShowForceBar, fForceBarTop})
        sampleLayout->addWidget(box);
    groups->addWidget(sample);

    // The image planes come with projects that name pictures; hidden here.
    fImageGroup = new QGroupBox(tr("image planes"), this);
    auto* imageLayout = new QVBoxLayout(fImageGroup);
    const std::pair<const char*, const char*> imageNodes[] = {
        {"xy image", "imageMeshXYTop"}, {"xz image", "imageMeshXZFront"}, {"yz image", "imageMeshYZLeft"}};
    for (const auto& [label, nodeName] : imageNodes) {
        auto* box = new QCheckBox(tr(label), fImageGroup);
        imageLayout->addWidget(box);
        const std::string name = nodeName;
        fModel.node(name).visible = false;
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            fModel.node(name).visible = on;
            if (fView)
                fView->update();
        });
    }
    fImageGroup->hide();
    groups->addWidget(fImageGroup);
    groups->addStretch(1);
    layout->addLayout(groups);

    connect(fDifferentScales, &QCheckBox::toggled, this, [this] { showStep(0); });
    connect(fShowBars, &QCheckBox::toggled, fColorPanel, &QWidget::setVisible);
    connect(fShowForceBar, &QCheckBox::toggled, this, [this] { updateForceBar(); });
    connect(fForceBarTop, &QCheckBox::toggled, this, [this](bool top) { placeForceBar(top); });
    connect(fData, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
        // The model keeps the form's choice for the next step a script shows.
        fDataFromForm = true;
        fModel.selectFieldValue(aIndex + 1);
        fDataFromForm = false;
        rebuild();
    });
    connect(fStep, &QSpinBox::valueChanged, this, [this](int s) { showStep(s); });
    connect(fContour, &QCheckBox::toggled, this, [this](bool on) { setContour(on); });
    connect(fTransparency, &QSpinBox::valueChanged, this, [this](int p) { setTransparency(p); });
    if (fView)
        fView->setSceneModel(&fModel);
    fModel.onShowStep = [this](int aStep) {
        if (fDataFromForm)
            return;
        // A script's component choice reaches the data choice.
        if (fModel.selectedValueIndex() < fData->count()) {
            const QSignalBlocker block(fData);
            fData->setCurrentIndex(fModel.selectedValueIndex());
        }
        showStep(aStep);
    };
    fModel.onChanged = [this] {
        if (fModel.contour() != fContour->isChecked())
            setContour(fModel.contour());
        if (fForceBar->unitLabel()->text().toStdString().rfind(fModel.forceBarText(), 0) != 0)
            updateForceBar();
        if (fView) {
            fView->setHeadline(QString::fromStdString(fModel.headline()));
            fView->update();
        }
    };
    resize(1500, 1000);
}

void Scene3DViewForm::resetMaterial()
{
    fLayers.clear();
    fSubstrate = {};
}

void Scene3DViewForm::setSubstrateValues(double aEmodGPa, double aNy, double aYieldGPa)
{
    fSubstrate = {aEmodGPa, aNy, 0, aYieldGPa};
}

void Scene3DViewForm::addLayerValues(double aEmodGPa, double aNy, double aThickness, double aYieldGPa)
{
    fLayers.push_back({aEmodGPa, aNy, aThickness, aYieldGPa});
}

void Scene3DViewForm::setFields(IQVField* aField, IQVField* aDefField, IQVField*, IQVField*, bool a3Sided,
                                bool aCube, bool a6Sided)
{
    fField = aField;
    fDefField = aDefField ? aDefField : aField;
    fKind = aCube ? TSceneFieldKind::Cube
                  : (a6Sided ? TSceneFieldKind::SixSided
                             : (a3Sided ? TSceneFieldKind::ThreeSided : TSceneFieldKind::TwoSided));
    for (const auto& [name, box] : fPlaneBoxes) {
        if (name.endsWith('2'))
            box->setEnabled(aCube || a6Sided);
        else if (name == "yz")
            box->setEnabled(aCube || a6Sided || a3Sided);
    }
    for (QCheckBox* box : fImageGroup->findChildren<QCheckBox*>())
        box->setChecked(false);
    {
        const QSignalBlocker block(fData);
        const QSignalBlocker blockStep(fStep);
        const QSignalBlocker blockScales(fDifferentScales);
        fDifferentScales->setChecked(false);
        fData->clear();
        if (fField)
            for (const std::string& name : fField->getComponentNames())
                fData->addItem(QString::fromStdString(name));
        // The tenth entry, the von Mises stress, is shown first.
        fData->setCurrentIndex(std::min(9, fData->count() - 1));
        fDataFromForm = true;
        fModel.selectFieldValue(fData->currentIndex() + 1);
        fDataFromForm = false;
        fStep->setRange(0, fField ? fField->getCalculatedAniLength() : 0);
        fModel.setLastStep(fStep->maximum());
        fStep->setValue(0);
    }
    rebuild();
}

void Scene3DViewForm::setAniData(const std::shared_ptr<TAnimationList>& aAniList)
{
    fAniList = aAniList;
    fStepForces.clear();
    if (fAniList)
        for (int i = 0; i < fAniList->getAniListSize(); ++i)
            if (const PAniListItem item = fAniList->getAniItem(i))
                fStepForces.push_back(item->f);
    fModel.setForceBarText("animation load");
    updateForceBar();
}

void Scene3DViewForm::placeForceBar(bool aTop)
{
    fMainLayout->removeWidget(fForceBar);
    fMainLayout->insertWidget(aTop ? 0 : fMainLayout->indexOf(fColorPanel) + 1, fForceBar, 0,
                              Qt::AlignHCenter);
}

void Scene3DViewForm::updateForceBar()
{
    const TForceBar bar = forceColorBar(fStepForces, fModel.forceBarText());
    fForceBar->setVisible(bar.max > 0 && fShowForceBar->isChecked());
    if (bar.max <= 0)
        return;
    fForceBar->setGlobalMinMaxValuesAndUnit("0", QString::number(bar.max, 'g', 4).toStdString(), bar.unit);
    fForceBar->updateBarColours([](double p) {
        static const TColorScaleCol4FMX scale;
        return scale.getColorValue(p);
    });
    // The force of the shown step: steps count back from the last.
    const int i = int(fStepForces.size()) - fStep->value() - 1;
    if (i >= 0 && i < int(fStepForces.size())) {
        const double f = fStepForces[std::size_t(i)] * std::pow(10.0, bar.exponent);
        fForceBar->drawLocalMax(f / bar.max, QString::number(f, 'g', 3).toStdString());
    }
    fForceBar->update();
}

int Scene3DViewForm::colorBarCount() const
{
    return int(std::count_if(fBars.begin(), fBars.end(), [](ColorBarPanel* b) { return !b->isHidden(); }));
}

QCheckBox* Scene3DViewForm::planeBox(const QString& aName) const
{
    for (const auto& [name, box] : fPlaneBoxes)
        if (name == aName)
            return box;
    return nullptr;
}

void Scene3DViewForm::setHeadline(const QString& aText)
{
    fModel.setText(aText.toStdString());
}

void Scene3DViewForm::setTransparency(int aPercent)
{
    {
        const QSignalBlocker block(fTransparency);
        fTransparency->setValue(std::clamp(aPercent, 0, 100));
    }
    if (fView)
        fView->setOpacity(1.0F - static_cast<float>(fTransparency->value()) / 100.0F);
}

void Scene3DViewForm::setContour(bool aOn)
{
    {
        const QSignalBlocker block(fContour);
        fContour->setChecked(aOn);
    }
    if (fModel.contour() != aOn)
        fModel.showContour(aOn);
    if (fView) {
        const PlaneTextures t = createTextures(TColorScaleRainbowFMX(), false);
        fView->setColorTexture(aOn ? t.contour : t.texture);
    }
    rebuild();
}

void Scene3DViewForm::showStep(int aStep)
{
    {
        const QSignalBlocker block(fStep);
        fStep->setValue(aStep);
    }
    rebuild();
}

void Scene3DViewForm::rebuild()
{
    if (!fField)
        return;
    const int c = fData->currentIndex() + 1;
    if (c < 1)
        return;
    // Per-layer scales reach from 0 to the layer's yield strength in the
    // field's stress unit; index 0 is the substrate.
    const TLayerRange layerRange = [this](int i) {
        const Layer& l = i == 0 ? fSubstrate : fLayers.at(std::size_t(i - 1));
        return std::pair<double, double>{0, l.ys / 1000};
    };
    const TFieldColorBars bars =
        fieldColorBars(*fField, c - 1, fData->currentText().toStdString(), fDifferentScales->isChecked(),
                       int(fLayers.size()), fStep->value(), layerRange);
    {
        const QSignalBlocker block(fDifferentScales);
        fDifferentScales->setEnabled(bars.differentScalesEnabled);
        fDifferentScales->setChecked(bars.differentScalesChecked);
    }
    const TColorBarValues& bar = bars.bars.front();
    fRange->setText(QStringLiteral("%1: %2 ... %3")
                        .arg(QString::fromStdString(bar.unit))
                        .arg(bar.min, 0, 'g', 4)
                        .arg(bar.max, 0, 'g', 4));
    while (fBars.size() < bars.bars.size()) {
        auto* panel = new ColorBarPanel(fColorPanel);
        panel->setPosition(0, 0, 640);
        panel->setFixedSize(640, panel->height());
        panel->showName(false);
        fBarLayout->addWidget(panel, 0, Qt::AlignHCenter);
        fBars.push_back(panel);
    }
    const double gmin = fField->getGlobalMinValue(c), gmax = fField->getGlobalMaxValue(c);
    const bool contour = fContour->isChecked();
    for (std::size_t i = 0; i < fBars.size(); ++i) {
        ColorBarPanel* panel = fBars[i];
        panel->setVisible(i < bars.bars.size());
        if (i >= bars.bars.size())
            continue;
        const TColorBarValues& b = bars.bars[i];
        panel->setGlobalMinMaxValuesAndUnit(QString::number(b.min, 'g', 4).toStdString(),
                                            QString::number(b.max, 'g', 4).toStdString(), b.unit);
        panel->updateBarColours([contour](double p) {
            static const TColorScaleRainbowFMX scale;
            return scale.getColorValue(contour ? bandMapping(p) : p);
        });
        if (b.localValues && gmax > gmin) {
            const double f = b.max != 0 ? b.max / gmax : 1.0;
            panel->drawLocalMin((b.localMin - gmin) / (gmax - gmin),
                                QString::number(b.localMin * f, 'g', 3).toStdString());
            panel->drawLocalMax((b.localMax - gmin) / (gmax - gmin),
                                QString::number(b.localMax * f, 'g', 3).toStdString());
        } else {
            panel->localMinLabel()->hide();
            panel->localMaxLabel()->hide();
        }
        panel->update();
    }
    updateForceBar();
    if (fView)
        fView->setMeshes(showStepMeshes(*fField, *fDefField, fKind, c, fStep->value()));
}

} // namespace lamivex
