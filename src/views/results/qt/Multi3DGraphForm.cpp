/*
 * Hosts several 3D views of one field and keeps them in step. usePublicField() hands the field to
 * each view that can show it and gives the others null; enableXYZButtons(), fillConfig() and
 * redrawGraphs() then read the field back from the surface view and pass the call on to the views
 * it suits. So the field has to be set before those calls, and the surface view's field is the one
 * that counts. Buttons switch the page or show the two-side view, and tomography sends a message
 * about the field to the volume viewer.
 */
#include "views/results/qt/Multi3DGraphForm.h"

#include "app/modules/FlowControl.h"
#include "app/project/ViewerLaunch.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "views/results/SurfaceView.h"
#include "views/results/qt/StackedPlaneForm.h"
#include "views/results/qt/SurfaceViewForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lamivex {

TMulti3DGraphForm::TMulti3DGraphForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("multiGraph3DForm");
    setWindowTitle("graph 3d");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    auto* buttons = new QHBoxLayout;
    const char* names[4] = {"surfaceButton", "planeButton", "twoSideButton", "threeSideButton"};
    const char* texts[4] = {"single plane", "multi plane", "two side", "three side"};
    for (int i = 0; i < 4; ++i) {
        fButtons[i] = new QPushButton(texts[i], this);
        fButtons[i]->setObjectName(names[i]);
        fButtons[i]->setFixedHeight(25);
        buttons->addWidget(fButtons[i]);
    }
    fButtons[3]->hide();
    fNew3D = new QPushButton("new 3d", this);
    fNew3D->setObjectName("twoSideButtonNew");
    fNew3D->setFixedHeight(25);
    buttons->addWidget(fNew3D);
    fTomography = new QPushButton("tomography", this);
    fTomography->setObjectName("tomoButton");
    fTomography->setFixedHeight(25);
    fTomography->setEnabled(false);
    buttons->addWidget(fTomography);
    buttons->addStretch(1);
    col->addLayout(buttons);

    fPages = new QStackedWidget(this);
    fPages->setObjectName("PageControl1");
    fSurface = new TSurfaceViewForm(fPages);
    fSurface->setDrawSolid(true);
    fPlane = new TStackedPlaneForm(fPages);
    // With animation mode off, shownStep() of this view stays at 0, so it draws the same step
    // whatever the animation panel says.
    fPlane->setAniMode(false);
    fPlane->setSolidDraw(true);
    fPlane->hideSaveImages();
    auto* twoSideTab = new QWidget(fPages);
    twoSideTab->setObjectName("twoSideTab");
    auto* threeSideTab = new QWidget(fPages);
    threeSideTab->setObjectName("threeSideTab");
    fPages->addWidget(fSurface);
    fPages->addWidget(fPlane);
    fPages->addWidget(twoSideTab);
    fPages->addWidget(threeSideTab);
    fPages->setCurrentWidget(fSurface);
    col->addWidget(fPages, 1);
    setButtonFonts(0);

    connect(fButtons[0], &QPushButton::clicked, this, [this] {
        fPages->setCurrentWidget(fSurface);
        setButtonFonts(0);
    });
    connect(fButtons[2], &QPushButton::clicked, this, [this] {
        fTwoSide.showPage();
        setButtonFonts(2);
    });
    connect(fNew3D, &QPushButton::clicked, this, [this] { newThreeDClicked(); });
    connect(fTomography, &QPushButton::clicked, this, [this] { tomographyClicked(); });
    // "multi plane" and "three side" have no action.
    fTomography->setEnabled(sendDadoVuruCheckMsg());
}

QPushButton* TMulti3DGraphForm::button(const char* aName) const
{
    return findChild<QPushButton*>(aName);
}

void TMulti3DGraphForm::setButtonFonts(int aShown)
{
    for (int i = 0; i < 4; ++i) {
        QFont f = fButtons[i]->font();
        f.setPixelSize(13);
        f.setBold(i == aShown);
        fButtons[i]->setFont(f);
    }
}

void TMulti3DGraphForm::resetBeforeLoad()
{
    fSurface->resetBeforeLoad();
}

void TMulti3DGraphForm::setInitialDirs(const std::string& aPath)
{
    fSurface->setInitialDirs(aPath);
    fPlane->setInitialDirs(aPath);
}

void TMulti3DGraphForm::saveDisplaySettings(IOrvikIniFile& aIni)
{
    fSurface->saveDisplaySettings(aIni);
}

void TMulti3DGraphForm::loadDisplaySettings(IOrvikIniFile& aIni)
{
    fSurface->loadDisplaySettings(aIni);
}

void TMulti3DGraphForm::redrawForUserDefinedColor()
{
    fSurface->draw();
}

// The bool plays no part. A null aField falls back on the public field, which may be null too, so
// each later use tests f first.
void TMulti3DGraphForm::usePublicField(bool, IQVField* aField)
{
    IQVField* f = aField ? aField : getPublicField();
    fSurface->setField(f);
    // Null makes the view's draw() return at once, so a field without xy planes is not drawn
    // there; setField() itself draws nothing.
    fPlane->setField(f && f->xyPossible() ? f : nullptr);
    // A field of dimension 2 gives null here, one of dimension 3 is passed on; fillConfig() and
    // redrawGraphs() ask getUsedField() for the outcome.
    fTwoSide.setField(f && f->getDimension() >= 3 ? f : nullptr);
}

void TMulti3DGraphForm::enableXYZButtons()
{
    fSurface->enableXYZButtons();
    IQVField* f = fSurface->getActualField();
    // The plane page cannot show a field without xy planes, so the surface page comes to the front
    // in that case, also when there is no field.
    if (f && f->xyPossible())
        fPlane->enableXYZButtons();
    else
        fPages->setCurrentWidget(fSurface);
    fTomography->setEnabled(tomographyPossible(f));
    for (int i : {1, 2, 3})
        fButtons[i]->setEnabled(false);
}

void TMulti3DGraphForm::fillConfig()
{
    fSurface->fillConfig();
    IQVField* f = fSurface->getActualField();
    if (f && f->xyPossible())
        fPlane->fillConfig();
    if (fTwoSide.getUsedField())
        fTwoSide.fillConfig();
}

void TMulti3DGraphForm::setThetaAndPhi(int aTheta, int aPhi)
{
    fSurface->setThetaAndPhi(aTheta, aPhi);
}

// Does not centre the stacked planes anew, as fillConfig() does.
void TMulti3DGraphForm::redrawGraphs()
{
    fSurface->draw();
    IQVField* f = fSurface->getActualField();
    if (f && f->xyPossible())
        fPlane->draw();
    if (fTwoSide.getUsedField())
        fTwoSide.draw();
}

void TMulti3DGraphForm::tomographyClicked()
{
    // Type and dimension go out as 0 when no field is set; the message is sent all the same.
    IQVField* f = fSurface->getActualField();
    sendDadoVuruOpenMsg(getFlowControl()->projectinifilename, f ? f->getFieldType() : 0,
                        f ? f->getDimension() : 0, this);
}

void TMulti3DGraphForm::newThreeDClicked()
{
    fTwoSide.showPage();
    setButtonFonts(2);
    // The new 3D page of this build answers nothing.
}

} // namespace lamivex
