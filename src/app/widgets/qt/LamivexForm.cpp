// Page forms and the two-frame forms.
#include "app/widgets/qt/LamivexForm.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/QtBridge.h"

#include <QVBoxLayout>

namespace lamivex {

TLamivexForm::TLamivexForm(QWidget* aParent) : QWidget(aParent)
{
    resize(610, 409);
}

void TLamivexForm::assignPageControl(INativeTabSheet* tab)
{
    if (!tab)
        return;
    INativePanelPtr panel = getPagePanel();
    if (!panel)
        return;
    panel->setParent(tab->getComponent());
    panel->setLeft(0);
    panel->setTop(0);
    panel->setWidth(tab->getWidth());
    panel->setHeight(tab->getHeight());
    panel->align2Client();
    if (auto* sheet = widgetOf(tab->getComponent()))
        fTabName = fromQString(sheet->objectName());
}

int TLamivexForm::selectPageIndex(const std::vector<int>& aIndexes)
{
    return aIndexes.empty() ? -1 : aIndexes[0];
}

void TLamivexForm::assign2Frame(INativeWinControl* aFrame)
{
    if (!aFrame)
        return;
    INativePanelPtr panel = getPagePanel();
    if (!panel)
        return;
    panel->setParent(aFrame->getComponent());
    panel->align2Client();
}

void TLamivexForm::placePanelWithMargin(INativePanel& aPanel)
{
    auto* panel = widgetOf(aPanel.getComponent());
    if (!panel)
        return;
    if (!layout()) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(8, 8, 8, 8);
    }
    fillParent(panel, this);
}

Tqv2FrameForm::Tqv2FrameForm(QWidget* aParent)
    : TLamivexForm(aParent), fPanel1(new QWidget(this)), fUpperPanel(new QWidget(fPanel1)),
      fLowerPanel(new QWidget(fPanel1))
{
    resize(874, 626);
    fPanel1->setObjectName(QStringLiteral("Panel1"));
    fUpperPanel->setObjectName(QStringLiteral("upperPanel"));
    fLowerPanel->setObjectName(QStringLiteral("lowerPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fPanel1);
    auto* frames = new QVBoxLayout(fPanel1);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->setSpacing(4);
    frames->addWidget(fUpperPanel, 1);
    frames->addWidget(fLowerPanel, 0);
    fLowerPanel->setFixedHeight(226);
}

INativePanelPtr Tqv2FrameForm::getPagePanel()
{
    return std::make_shared<TNativePanelQt>(fPanel1);
}

void Tqv2FrameForm::setLowerFrameHeight(int aHeight)
{
    fLowerPanel->setFixedHeight(aHeight);
}

void Tqv2FrameForm::setFixUpperFrameModeAndHeight(int aHeight)
{
    fUpperPanel->setFixedHeight(aHeight);
    fLowerPanel->setMinimumHeight(0);
    fLowerPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* frames = static_cast<QVBoxLayout*>(fPanel1->layout());
    frames->setStretchFactor(fUpperPanel, 0);
    frames->setStretchFactor(fLowerPanel, 1);
}

void Tqv2FrameForm::assign2LowerFrame(TLamivexForm& aPage)
{
    TNativeWinControlQt frame(fLowerPanel);
    aPage.assign2Frame(&frame);
}

void Tqv2FrameForm::assign2UpperFrame(TLamivexForm& aPage)
{
    TNativeWinControlQt frame(fUpperPanel);
    aPage.assign2Frame(&frame);
}

void Tqv2FrameForm::setFixLowerFrameColor(std::uint32_t aColor)
{
    QPalette p = fLowerPanel->palette();
    p.setColor(QPalette::Window, toQColor(aColor));
    fLowerPanel->setPalette(p);
    fLowerPanel->setAutoFillBackground(true);
}

TFrameModule::TFrameModule(QWidget* aParent) : Tqv2FrameForm(aParent)
{
    initFrameForm();
}

void TFrameModule::add2UpperFrame(INativeWinControl& aItem)
{
    fillParent(widgetOf(aItem.getComponent()), upperPanel());
}

void TFrameModule::add2LowerFrame(INativeWinControl& aItem)
{
    fillParent(widgetOf(aItem.getComponent()), lowerPanel());
}

} // namespace lamivex
