#pragma once
// The calculation progress dialog (one or two bars with captions and time
// lines; its panel can also be placed inside another window) and the step
// panel (previous, next and a list of step numbers) that pages put above
// their content.

#include "app/widgets/ProgressLogic.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace lamivex {

class INativeWinControl;

class TcalcPercentAndTimeForm : public QDialog, public ICalcPercentAndTime {
    Q_OBJECT

public:
    explicit TcalcPercentAndTimeForm(TCalcProgressLogic::TClock aClock = {}, QWidget* aParent = nullptr);

    void setInfoLabel(const std::string& cap, int index) override;
    void initSteps(int calcSteps, int index) override;
    void nextStepCalculated(int index) override;
    void setCalculatedSteps(int value, int index) override;
    void hideStandard() override;
    void setDialogCaption(const std::string& cap) override;
    void showDialog(bool aForceRedraw) override;
    void closeDialog() override;
    void setPanelParentAndPosition(INativeWinControl& par, int l, int t, int w) override;
    void setOneInfoDesign() override;
    void setAdditionalInformation(const std::string& aText) override;
    void resetDialog() override;
    void enableCancellation(std::shared_ptr<ICalcInfoCancelUser> aUser) override;

    const TCalcProgressLogic& logic() const { return fLogic; }

    QFrame* Panel;
    QLabel* Label2;
    QProgressBar* Gauge1;
    QLabel* timeRemainingLabel;
    QLabel* Label3;
    QProgressBar* Gauge2;
    QLabel* timeRemainingLabel2;
    QLabel* Label4;
    QPushButton* OKBtn;
    QPushButton* Button1;

private:
    void showStepProgress(bool aShow, int index);
    void showSecondBar(bool aShow);

    TCalcProgressLogic fLogic;
    std::shared_ptr<ICalcInfoCancelUser> fCancelUser;
    bool fWithCancellation = false;
};

// Installs the Qt progress dialog as the program's (made on first use).
void installCalcStatusDialog();

class TStepPanelForm : public QWidget {
    Q_OBJECT

public:
    explicit TStepPanelForm(QWidget* aParent = nullptr);

    void initSteps(int steps);
    void setSteps(int count);
    void setStep(int step);
    int getStep() const { return fLogic.getStep(); }
    void setPanelParent(IStepPanelParent* panelParent) { fLogic.setPanelParent(panelParent); }
    void initParentAndPosition(QWidget* par, int l, int t, int w);
    // The strip goes on top of par's content.
    void alignPageToTop(QWidget* par);
    void assign2Frame(INativeWinControl& aFrame);
    int getComponentHeight() const { return height(); }
    void showComponent() { show(); }
    void hideComponent() { hide(); }
    // The strip shows its parent's background instead of its own colour.
    void useParentColor();

    QPushButton* PreviousButton;
    QComboBox* SingleStepComboBox;
    QPushButton* NextButton;

private:
    void reflect();

    TStepPanelLogic fLogic;
    bool fReflecting = false;
};

} // namespace lamivex
