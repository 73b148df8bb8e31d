#pragma once
// The material page form: the heading, the column captions and boxes, the
// 15 layer lines in a scroll area, the bottom button row and the substrate
// line 32 pixels below it. It holds no rules: the logic (TMaterialLogic)
// keeps the state, the form shows it and forwards every action.

#include "pages/material/MaterialLogic.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace lamivex {

class TMaterialLineInputForm;

class TMaterialPageForm : public QWidget, public IMaterialPageView {
    Q_OBJECT
public:
    // Without aCreateLines the lines are built on first show or first use,
    // once the application knows its layer amount.
    explicit TMaterialPageForm(TMaterialPageEnvironment aEnvironment = programMaterialPageEnvironment(),
                               bool aCreateLines = true, QWidget* aParent = nullptr);
    ~TMaterialPageForm() override;

    void ensureLines();
    TMaterialLogic& logic();
    // The page as the module framework hands it out; the form owns it.
    std::shared_ptr<TMaterialLogic> page();
    TMaterialLineInputForm* lineForm(int aIndex) const;
    void controlsChanged() override;

    QLabel* headLine() const { return fHeadLine; }
    QScrollArea* scrollArea() const { return fScroll; }
    QPushButton* selectButton() const { return fSelectButton; }
    QPushButton* dataButton() const { return fDataButton; }
    QPushButton* goButton() const { return fGoButton; }
    QWidget* substrateHolder() const { return fSubstrateHolder; }

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    class Logic;
    void linesCreated();
    std::shared_ptr<Logic> fLogic;
    QLabel* fHeadLine = nullptr;
    QScrollArea* fScroll = nullptr;
    QWidget* fLinesHolder = nullptr;
    QVBoxLayout* fLinesLayout = nullptr;
    QWidget* fSubstrateHolder = nullptr;
    QPushButton* fSelectButton = nullptr;
    QPushButton* fDataButton = nullptr;
    QPushButton* fGoButton = nullptr;
    QPushButton* fDefectsButton = nullptr;
    QCheckBox* fEmodGradient = nullptr;
    QCheckBox* fViscous = nullptr;
    QCheckBox* fInXGradient = nullptr;
    QCheckBox* fInYGradient = nullptr;
    QCheckBox* fDefects = nullptr;
    bool fShowing = false;
};

} // namespace lamivex
