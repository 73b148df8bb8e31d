#include "viewers/scene3d/qt/Scene3DViewForm.h"

#include "viewers/scene3d/ColorBarSetup.h"
#include "viewers/scene3d/qt/SceneView.h"
#include "views/common/qt/ColorBarPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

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
    // The field's colour bar at the bottom of the scene.
    fBar = new ColorBarPanel(this);
    fBar->setPosition(0, 0, 640);
    fBar->setFixedSize(640, fBar->height());
    fBar->showName(false);
    layout->addWidget(fBar, 0, Qt::AlignHCenter);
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
    connect(fData, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(fStep, &QSpinBox::valueChanged, this, [this](int s) { showStep(s); });
    connect(fContour, &QCheckBox::toggled, this, [this](bool on) { setContour(on); });
    connect(fTransparency, &QSpinBox::valueChanged, this, [this](int p) { setTransparency(p); });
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
    {
        const QSignalBlocker block(fData);
        const QSignalBlocker blockStep(fStep);
        fData->clear();
        if (fField)
            for (const std::string& name : fField->getComponentNames())
                fData->addItem(QString::fromStdString(name));
        // The tenth entry, the von Mises stress, is shown first.
        fData->setCurrentIndex(std::min(9, fData->count() - 1));
        fStep->setRange(0, fField ? fField->getCalculatedAniLength() : 0);
        fStep->setValue(0);
    }
    rebuild();
}

void Scene3DViewForm::setAniData(const std::shared_ptr<TAnimationList>& aAniList)
{
    fAniList = aAniList;
}

void Scene3DViewForm::setHeadline(const QString& aText)
{
    if (fView)
        fView->setHeadline(aText);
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
    const TFieldColorBars bars =
        fieldColorBars(*fField, c - 1, fData->currentText().toStdString(), false, 0, fStep->value(), {});
    const TColorBarValues& bar = bars.bars.front();
    fRange->setText(QStringLiteral("%1: %2 ... %3")
                        .arg(QString::fromStdString(bar.unit))
                        .arg(bar.min, 0, 'g', 4)
                        .arg(bar.max, 0, 'g', 4));
    const double gmin = fField->getGlobalMinValue(c), gmax = fField->getGlobalMaxValue(c);
    fBar->setGlobalMinMaxValuesAndUnit(QString::number(bar.min, 'g', 4).toStdString(),
                                       QString::number(bar.max, 'g', 4).toStdString(), bar.unit);
    const bool contour = fContour->isChecked();
    fBar->updateBarColours([contour](double p) {
        static const TColorScaleRainbowFMX scale;
        return scale.getColorValue(contour ? bandMapping(p) : p);
    });
    if (gmax > gmin) {
        const double f = bar.max != 0 ? bar.max / gmax : 1.0;
        fBar->drawLocalMin((bar.localMin - gmin) / (gmax - gmin),
                           QString::number(bar.localMin * f, 'g', 3).toStdString());
        fBar->drawLocalMax((bar.localMax - gmin) / (gmax - gmin),
                           QString::number(bar.localMax * f, 'g', 3).toStdString());
    }
    fBar->update();
    if (fView)
        fView->setMeshes(showStepMeshes(*fField, *fDefField, fKind, c, fStep->value()));
}

} // namespace lamivex
