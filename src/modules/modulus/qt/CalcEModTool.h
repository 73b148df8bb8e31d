#pragma once
// The Young's modulus fit page's window "Calculate Young's Modulus": the
// layer lines with one check box each, the indenter line, the graph of the
// measured curve with its fit range, the trial and the five fit lines, the
// result panels with their ASCII export, and the picture of the graph. The
// form draws the logic's state and forwards the user's actions to it. The
// logic is made with the form; the widgets wait in the page panel until it
// is first shown or a call needs them, and then show the logic's state.

#include "app/application/ResultViewInterfaces.h"
#include "app/startup/InputPageControl.h"
#include "app/widgets/qt/LamivexForm.h"
#include "modules/modulus/CalcEmodPageLogic.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

namespace lamivex {

class TQCPLineGraph;

class TCalcEModTool : public TLamivexForm, public ICalcEModPage, public IQVForm {
    Q_OBJECT

public:
    // Sources of null: the program's pages through the flow control.
    explicit TCalcEModTool(ICalcEmodPageSources* aSources = nullptr, QWidget* aParent = nullptr);
    ~TCalcEModTool() override;

    TCalcEmodPageLogic& logic() { return *fLogic; }
    // Draws the logic's state; nothing while the widgets wait.
    void refresh();

    // The exports (the buttons ask for the file first). False after the
    // numbered message, or for a picture while the graph is hidden.
    bool saveAsciiTo(int aN, const std::string& aFileName);
    bool savePictureTo(const std::string& aFileName);

    // The widgets the tests reach (built now when they wait).
    QCheckBox* layerBox(int aLine);
    QLabel* resultValueLabel(int aN);
    QLabel* resultUnitLabel(int aN);
    QWidget* resultPanel(int aN);
    QPushButton* startButton();
    QPushButton* cancelButton();
    QPushButton* insertWIButton();
    QPushButton* editWIButton();
    QWidget* calculationPanel();
    // The calculation panel's inputs and choices (built now when they wait).
    template <class W> W* calcControl(const char* aName)
    {
        ensureForm();
        return fForm->findChild<W*>(aName);
    }
    QWidget* graphHost();
    QWidget* indenterRow();
    TQCPLineGraph& graph();
    QLineEdit* startEdit() const { return fStartEdit; }

    // TLamivexForm
    INativePanelPtr getPagePanel() override;
    void resetBeforeLoad() override;
    void assignPageControl(INativeTabSheet* tab) override { TLamivexForm::assignPageControl(tab); }

    // IQVForm
    void setInitialDirs(const std::string&) override {}
    void assignPageControl(const INativeTabSheetPtr& aTab) override
    {
        TLamivexForm::assignPageControl(aTab.get());
    }
    void saveData2Project() override {}
    void loadDataFromProject() override {}

    // ICalcEModPage
    std::string getClassName() const override { return "TCalcEModTool"; }
    bool executeFit() override { return fLogic->executeFit(); }
    bool importDataFromLoadPage() override;
    int getMaxIterSpinEditValue() override { return fLogic->state().maxSteps; }
    std::unique_ptr<TEmodFitDataList> getFitData() override { return copyEmodFitList(fLogic->fits()); }
    std::string getFitResultText() override { return fLogic->getFitResultText(); }
    void closePage() override { hide(); }
    void clickCloseButton(TSender aSender) override;
    void clickResetButton() override;
    void positionLoadPagePanel() override {}
    void SetupForm(TSender aSender, bool aForce) override;

    // Section "emodcalc".
    void save2ini(IOrvikIniFile& aIni) { fLogic->save2ini(aIni); }
    void loadfromini(IOrvikIniFile& aIni);

private:
    // Builds the widgets into the page panel once, wherever it stands.
    void ensureForm();
    void buildForm();
    QWidget* buildLayerRow(int aLine, bool aShaded);
    QWidget* buildResultPanel(int aN);
    QWidget* buildIndenterRow();
    QWidget* buildCalculationPanel();
    // The indentation the fit is for, the result sets' ν and the speed controls.
    QWidget* buildIndentationRow();
    // "normal indentation" / "lateral indentation" and the "ny" buttons.
    void indentationClicked(bool aNyButton);
    void createFitGraph();
    void refreshGraph();
    void refreshIndenterRow();
    void placeStartControls(int aLine);
    void askAsciiFile(int aN);
    void askPictureFile();
    void askCurveFile();

    std::unique_ptr<ICalcEmodPageSources> fOwnSources;
    std::unique_ptr<TCalcEmodPageLogic> fLogic;
    std::unique_ptr<TQCPLineGraph> fGraph;
    QPointer<QFrame> fPanel;
    // Carries the widgets inside the page panel; null while they wait.
    QWidget* fForm = nullptr;

    struct TLayerRow {
        QWidget* row = nullptr;
        QCheckBox* box = nullptr;
        QLabel* layer = nullptr;
        QLabel* ny = nullptr;
        QLabel* emod = nullptr;
        QLabel* height = nullptr;
        QHBoxLayout* startSlot = nullptr;
    };
    std::vector<TLayerRow> fRows; // 0 = substrate
    struct TResultPanel {
        QFrame* panel = nullptr;
        QLabel* value = nullptr;
        QLabel* e1 = nullptr;
        QLabel* unit = nullptr;
        QLabel* deviation = nullptr;
        QCheckBox* draw = nullptr;
        QPushButton* take = nullptr;
        QPushButton* ascii = nullptr;
    };
    std::array<TResultPanel, 5> fResults;

    QLabel* fTitle = nullptr;
    QLabel* fBestFit = nullptr;
    QLabel* fCurveName = nullptr;
    QWidget* fStartControls = nullptr;
    QLineEdit* fStartEdit = nullptr;
    QWidget* fGraphHost = nullptr;
    QPushButton* fPictureButton = nullptr;
    QCheckBox* fDrawPoints = nullptr;
    QPushButton* fImportGraphButton = nullptr;
    QPushButton* fLoadGraphButton = nullptr;
    QWidget* fCalcPanel = nullptr;
    QSpinBox* fFitPointsSpin = nullptr;
    QSpinBox* fLowerPercentSpin = nullptr;
    QSpinBox* fUpperPercentSpin = nullptr;
    QSpinBox* fMaxStepsSpin = nullptr;
    QComboBox* fFitAccuracyBox = nullptr;
    QLineEdit* fIndenterEmodEdit = nullptr;
    QLineEdit* fIndenterNyEdit = nullptr;
    QRadioButton* fNormalIndentation = nullptr;
    QRadioButton* fLateralIndentation = nullptr;
    QWidget* fNyPanel = nullptr;
    QWidget* fSpeedControls = nullptr;
    QWidget* fBestResultPanel = nullptr;
    QPushButton* fStartButton = nullptr;
    QPushButton* fCancelButton = nullptr;
    QPushButton* fResetButton = nullptr;
    QPushButton* fOKButton = nullptr;
    QPushButton* fCloseButton = nullptr;
    QPushButton* fInsertWIButton = nullptr;
    QPushButton* fEditWIButton = nullptr;
    QWidget* fIndenterRow = nullptr;
    QComboBox* fKindCombo = nullptr;
    QStackedWidget* fKindPanels = nullptr;
    QCheckBox* fAutofitH0 = nullptr;

    // What each graph line was last filled with.
    std::array<GraphPointArray, 9> fDrawn;
    // Graph lines, in the order they are added.
    enum { kLowerLine, kUpperLine, kInputLine, kTrialLine, kFirstFitLine };
};

// The unit the input page controls hand out: it makes the fit page once, at
// its first use, owned by aOwner when one is given (the page then lives as
// long as it).
std::shared_ptr<ICalcEmodPageUnit> createCalcEmodPageUnit(const TInitCalcEmod& aInit,
                                                          QWidget* aOwner = nullptr);
// The page of a unit made by createCalcEmodPageUnit (made now when it was
// not yet); null for another unit or once the page or its owner is gone.
TCalcEModTool* calcEmodToolOf(ICalcEmodPageUnit& aUnit);

} // namespace lamivex
