#pragma once
// Qt sides of the number and unit edits, and the factory routines the pages
// use. The edit controls belong to the widget given as owner; the returned
// components belong to the page that asked for them.

#include "app/widgets/NumberEdit.h"
#include "app/widgets/UnitEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace lamivex {

// The GUI side of a number edit over a QLineEdit: focus in and out, typed
// characters and text changes go to the logic.
class TDecimalEditQtGui : public QObject, public IDecimalEditGUI {
    Q_OBJECT

public:
    // Creates the line edit on aParent with the text "1".
    explicit TDecimalEditQtGui(QWidget* aParent);
    ~TDecimalEditQtGui() override;

    std::string getContent() override;
    void setContent(const std::string& aTxt) override;
    void setEnabled(bool aValue) override;
    void setPosition(int aLeft, int aTop, int aWidth) override;
    void setVisibility(bool aValue) override;
    void setLogicClass(IDecimalEditLogic* aLogic) override { fLogic = aLogic; }
    void setColor(std::uint32_t aCol) override;
    // Layouts place the control; the two anchoring calls keep no state.
    void alignToRightTop() override {}
    void alignToLeftBottom() override {}
    void moveLeft(int aDiff) override;
    void moveUp(int aDiff) override;
    bool isVisible() override;
    void setFontSize(int aSize) override;
    void setWidth(int aWidth) override;
    int getWidth() override;
    void setHint(const std::string& aHint) override;
    bool isCtrlKeyDown() override { return fCtrlDown; }

    QLineEdit* edit() const { return fEdit.data(); }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QPointer<QLineEdit> fEdit;
    IDecimalEditLogic* fLogic = nullptr;
    bool fCtrlDown = false;
};

// The unit selector and the frame around value edit and selector.
class TUnitEditQtGui : public QObject, public IUnitEditGUI {
    Q_OBJECT

public:
    // The frame (145 × 24) on aOwner with the selector; the value edit is
    // added by addValueEdit.
    explicit TUnitEditQtGui(QWidget* aOwner);
    ~TUnitEditQtGui() override;
    void addValueEdit(QLineEdit* aEdit);
    void setSelectHandler(std::function<void()> aHandler) { fOnSelect = std::move(aHandler); }

    void setUnitItems(const std::vector<std::string>& aItems) override;
    std::vector<std::string> getUnitItems() override;
    int getComboIndex() override;
    void setComboIndex(int aIndex) override;
    void setSelectorWidth(int aWidth) override;
    int getScreenDpi() override;
    void setPosition(int aLeft, int aTop, int aWidth) override;
    int getLeft() override;
    int getTop() override;
    bool isVisible() override;
    void setVisibility(bool aVis) override;
    void bringToFront() override;
    TNativeComponent getComponentParent() override { return fPanel ? fPanel->parentWidget() : nullptr; }
    void moveLeft(int aValue) override;
    void alignToRight() override {}
    void alignToLeftBottom() override {}
    void setEnabled(bool aValue) override;
    void setSelectorFontSize(int aSize) override;

    QFrame* panel() const { return fPanel.data(); }
    QComboBox* combo() const { return fCombo.data(); }

private:
    QPointer<QFrame> fPanel;
    QPointer<QComboBox> fCombo;
    std::function<void()> fOnSelect;
};

// A float edit on aParent at (aLeft, aTop) with width aWidth showing aValue.
std::unique_ptr<TFloatEditComp> createFloatEdit(QWidget* aParent, int aLeft, int aTop, int aWidth,
                                                double aValue);
// An integer edit showing "1".
std::unique_ptr<TIntegerEditComp> createIntegerEdit(QWidget* aParent, int aLeft, int aTop, int aWidth);

// The unit edits, each on aOwner at (aLeft, aTop) with width aWidth.
std::unique_ptr<TUnitEditLoad> createLoadEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth);
std::unique_ptr<TUnitEditSpeed> createSpeedEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth);
std::unique_ptr<TUnitEditStress> createStressEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth);
std::unique_ptr<TUnitEditMeter> createMeterEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth);
std::unique_ptr<TUnitEditEnergy> createEnergyEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth);
std::unique_ptr<TUnitEditArea> createAreaEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth);

// The widgets of a unit edit made by the routines above.
QFrame* unitEditPanel(TUnitEditComp& aEdit);
QComboBox* unitEditCombo(TUnitEditComp& aEdit);
QLineEdit* numberEditLine(TDecimalEditComp& aEdit);

} // namespace lamivex
