#include "app/project/qt/GlobalSettingsDialog.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/project/qt/SettingsPageForms.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/qt/HelpWindow.h"
#include "app/widgets/NativeControls.h"
#include "app/widgets/qt/NativeControlsQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

#include "app/modules/FlowControl.h"
#include "app/widgets/MessageDialog.h"
#include "persistence/CalculationSetting.h"

namespace lamivex {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// A group of radio buttons bound to an integer choice.
QGroupBox* choiceGroup(const QString& title, const QStringList& items, int& choice,
                       std::vector<std::function<void()>>& updaters)
{
    auto* box = new QGroupBox(title);
    auto* lay = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i]);
        group->addButton(b, i);
        lay->addWidget(b);
    }
    QObject::connect(group, &QButtonGroup::idClicked, box, [&choice](int id) { choice = id; });
    updaters.push_back([group, &choice] {
        if (auto* b = group->button(choice))
            b->setChecked(true);
    });
    return box;
}

// The program's folder, where the help window looks for its page.
std::string programFolder()
{
    const std::string exe = getExeDirectory();
    return exe.empty() ? QCoreApplication::applicationDirPath().toStdString() + "/" : exe;
}

// The help button reads "open help" again when the window closes by itself.
class TCustDefHelpCaller : public IHelpFormCaller {
public:
    explicit TCustDefHelpCaller(QPushButton* aButton) : fButton(aButton) {}
    void helpWindowClosed() override { fButton->setText("open help"); }
    std::string getHelpFileName() override { return programFolder() + kCustDefValuesHelpPage; }

private:
    QPushButton* fButton;
};

// The application's formular factory; a dialog made without one (a tool or
// a test of its own) gets the program settings forms of this toolkit.
std::shared_ptr<TFormularFactory> settingsFormFactory()
{
    const auto app = getApplication();
    if (app && app->getFormularFactory())
        return app->getFormularFactory();
    return std::make_shared<TFormularFactory>(nullptr, std::make_shared<TFormularFactorySettingsQt>());
}

void showInputError(QWidget* parent, int number, const QString& text)
{
    const QString msg = QString("Error %1: %2").arg(number).arg(text);
    if (modalDialogsAllowed())
        QMessageBox::warning(parent, "input error", msg);
}

} // namespace

TGlobalSettingsDialog::TGlobalSettingsDialog(TProgramSettings& aSettings, QWidget* aParent)
    : QDialog(aParent), fSettings(aSettings), fTabs(new QTabWidget)
{
    setWindowTitle("Global Settings");
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(fTabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TGlobalSettingsDialog::pressOk);
    connect(cancel, &QPushButton::clicked, this, &TGlobalSettingsDialog::pressCancel);

    addTab(generalPage(), "general");
    // The pages of the formular factory.
    const std::shared_ptr<TFormularFactory> factory = settingsFormFactory();
    addTab(formPage(factory->createMessageSettingsFormular(fSettings.messages)), "messages");
    addTab(calculationPage(), "calculation");
    addTab(formPage(factory->createGraph3DSettingsFormular(fSettings.graph3d)), "3D graph");
    addTab(formPage(factory->createGraph2DSettingsFormular(fSettings.graph2d)), "2D graph");
    addTab(custDefPage(), "customer defined values");
    addTab(emodFitPage(), "Young's modulus fit");
    addTab(errorEstimatePage(), "error estimates");
    // The build's switches hide tabs; their pages still read and save.
    const TSettingsTabSwitches switches = currentSettingsTabSwitches();
    for (const char* empty : {"convolution and weighting", "excel indentation curve import"})
        if (settingsTabShown(empty, switches))
            addTab(new QWidget, empty);
    for (int i = 0; i < fTabs->count(); ++i)
        fTabs->setTabVisible(i, settingsTabShown(fTabs->tabText(i).toStdString(), switches));
    for (const auto& p : fSettings.runtimePages())
        addRuntimePage(*p);
    fSettings.onPageAdded = [this](IQVSettingsForm& p) { addRuntimePage(p); };
    fSettings.onShow = [this] {
        updatePages();
        show();
        raise();
    };
    fSettings.onSelect = [this](const std::string& caption) { selectTab(qs(caption)); };
    updatePages();
    resize(1000, 700);
}

TGlobalSettingsDialog::~TGlobalSettingsDialog()
{
    // The help window goes with the dialog, after its caller.
    if (fHelpWindow)
        fHelpWindow->setCaller(nullptr);
    // The settings live on; they must not call a dialog that is gone.
    fSettings.onPageAdded = nullptr;
    fSettings.onShow = nullptr;
    fSettings.onSelect = nullptr;
}

void TGlobalSettingsDialog::addTab(QWidget* page, const QString& caption)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    fTabs->addTab(scroll, caption);
}

QWidget* TGlobalSettingsDialog::formPage(std::shared_ptr<ISettingsPageFormular> aForm)
{
    auto* tab = new QWidget;
    TNativeTabSheetFromWidget sheet(tab);
    aForm->setComponentParent(sheet);
    fUpdaters.push_back([form = aForm.get()] { form->updatePage(); });
    fForms.push_back(std::move(aForm));
    return tab;
}

void TGlobalSettingsDialog::addRuntimePage(IQVSettingsForm& page)
{
    if (auto* view = dynamic_cast<TViewSettingsLogic*>(&page))
        addTab(viewPage(*view), qs(page.getTabName()));
    else {
        // A page of its own is placed onto the tab by the page.
        auto* tab = new QWidget;
        addTab(tab, qs(page.getTabName()));
        TNativeTabSheetFromWidget sheet(tab);
        page.assignPageControl(&sheet);
    }
}

void TGlobalSettingsDialog::updatePages()
{
    for (auto& u : fUpdaters)
        u();
}

void TGlobalSettingsDialog::selectTab(const QString& aCaption)
{
    for (int i = 0; i < fTabs->count(); ++i)
        if (fTabs->tabText(i) == aCaption)
            fTabs->setCurrentIndex(i);
}

void TGlobalSettingsDialog::pressOk()
{
    fSettings.saveAll();
    // A changed set applies to the calculation page at once.
    if (auto page = getFlowControl()->getActualCalcPage())
        page->useStandardIfNeeded();
    close();
}

void TGlobalSettingsDialog::pressCancel()
{
    close();
}

void TGlobalSettingsDialog::closeEvent(QCloseEvent* e)
{
    afterClose();
    QDialog::closeEvent(e);
}

void TGlobalSettingsDialog::toggleHelp(QPushButton* aButton)
{
    if (aButton->text() == "close help") {
        if (fHelpWindow)
            fHelpWindow->close();
        aButton->setText("open help");
        return;
    }
    if (!fHelpWindow) {
        fHelpCaller = std::make_unique<TCustDefHelpCaller>(aButton);
        fHelpWindow = new THTMLViewForm(qs(programFolder()), this);
        fHelpWindow->setCaller(fHelpCaller.get());
        fHelpWindow->placeBeside(*this);
    }
    fHelpWindow->show();
    fHelpWindow->raise();
    aButton->setText("close help");
}

void TGlobalSettingsDialog::afterClose()
{
    if (fHelpWindow)
        fHelpWindow->close();
    fSettings.reload();
    updatePages();
}

QWidget* TGlobalSettingsDialog::generalPage()
{
    auto& g = *fSettings.general;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* start = new QGroupBox("on startup");
    auto* sl = new QVBoxLayout(start);
    sl->addWidget(settingsFlagBox("show intro page at startup", g.showIntro, fUpdaters));
    sl->addWidget(choiceGroup(
        "project behaviour",
        {"allways start with default project", "allways start with last used project", "ask on every start"},
        g.startChoice, fUpdaters));
    auto* exit = new QGroupBox("on exit");
    auto* el = new QVBoxLayout(exit);
    el->addWidget(choiceGroup("project behaviour",
                              {"allways save on exit", "never save on exit", "ask on every exit"},
                              g.exitChoice, fUpdaters));
    grid->addWidget(start, 0, 0);
    grid->addWidget(exit, 0, 1);
    grid->addWidget(choiceGroup("automation",
                                {"always run automatically", "never run automatically", "ask me anytime"},
                                g.autoChoice, fUpdaters),
                    1, 0);
    grid->addWidget(choiceGroup("on automatic run",
                                {"never use weakened interfaces", "show 'insert weakened interface' window"},
                                g.wiChoice, fUpdaters),
                    1, 1);
    grid->addWidget(
        choiceGroup("process priority", {"normal priority", "idle priority"}, g.prioChoice, fUpdaters), 2, 0);
    grid->addWidget(choiceGroup("on using imported data",
                                {"ignore material structure", "use material structure"}, g.importChoice,
                                fUpdaters),
                    2, 1);
    grid->addWidget(
        choiceGroup("on automatic modules",
                    {"allways correct effective indenter", "ask me if traffic light is red or yellow"},
                    g.effIndChoice, fUpdaters),
        3, 0);
    auto* recent = new QGroupBox("recently used projects");
    auto* rl = new QHBoxLayout(recent);
    rl->addWidget(new QLabel("maximum number of stored projects: "));
    rl->addWidget(settingsIntBox(1, 20, g.maxProjects, fUpdaters));
    rl->addStretch();
    grid->addWidget(recent, 3, 1);
    grid->addWidget(settingsFlagBox("simple determination of intrinsic stress", g.simpleIntrinsic, fUpdaters),
                    4, 0);
    grid->setRowStretch(5, 1);
    // The edition decides which choices may be changed; the number of
    // recent projects always may.
    const bool editable = createDesignControl()->enabledInThisEdition(true);
    for (auto* box : page->findChildren<QGroupBox*>())
        for (const char* title : {"on startup", "on exit", "process priority", "on automatic modules",
                                  "on automatic run", "on using imported data"})
            if (box->title() == title)
                box->setEnabled(editable);
    if (noProjectManagement())
        for (auto* box : page->findChildren<QGroupBox*>())
            if (box->title() == "project behaviour")
                box->setEnabled(false);
    return page;
}

QWidget* TGlobalSettingsDialog::calculationPage()
{
    auto& c = *fSettings.calculation;
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* combo = new QComboBox;
    auto* add = new QPushButton("add new set");
    auto* del = new QPushButton("delete set");
    top->addWidget(new QLabel("choose set:"));
    top->addWidget(combo, 1);
    top->addWidget(add);
    top->addWidget(del);
    lay->addLayout(top);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel("name:");
    auto* name = new QLineEdit;
    auto* save = new QPushButton("save set");
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name, 1);
    nameRow->addWidget(save);
    lay->addLayout(nameRow);
    auto* msg = new QLabel("Default set is not editable.");
    lay->addWidget(msg);
    auto* form = new QGridLayout;
    std::array<QLineEdit*, 9> edits{};
    for (int i = 0; i < 9; ++i) {
        edits[i] = new QLineEdit;
        form->addWidget(new QLabel(QString(TCalculationSettingsLogic::kFormulaKeys[i]) + ":"), i % 3,
                        (i / 3) * 2);
        form->addWidget(edits[i], i % 3, (i / 3) * 2 + 1);
    }
    auto* acc = new QSpinBox;
    acc->setRange(1, 20);
    form->addWidget(new QLabel("accuracy:"), 3, 0);
    form->addWidget(acc, 3, 1);
    lay->addLayout(form);
    lay->addWidget(
        new QLabel("Following operations are allowed:\n+ - / * ^\nln(...) natural log\ne^... exponential "
                   "power\nmin and max\na and h can be used as variables"));
    lay->addWidget(settingsFlagBox("show information window during calculation", c.calcWindow, fUpdaters));
    lay->addWidget(settingsFlagBox("calculate remaining time", c.remainingTime, fUpdaters));
    lay->addStretch();

    auto setEditable = [=](bool on) {
        msg->setVisible(!on);
        for (auto* e : edits)
            e->setEnabled(on);
        acc->setEnabled(on);
        save->setEnabled(on);
        del->setEnabled(on);
    };
    auto showSet = [=, &c](int idx) {
        if (idx < 0 || idx >= static_cast<int>(c.sets().size()))
            return;
        const auto& s = c.sets()[idx];
        for (int i = 0; i < 9; ++i)
            edits[i]->setText(qs(s->getAsText(TCalculationSettingsLogic::kFormulaKeys[i])));
        acc->setValue(s->getAccuracy());
        name->setText(qs(s->getName()));
        msg->setText("Default set is not editable.");
        setEditable(!s->isDefault());
        name->setVisible(false);
        nameLabel->setVisible(false);
        save->setText("save set");
    };
    auto refill = [=, &c] {
        QSignalBlocker block(combo);
        combo->clear();
        for (const auto& s : c.sets())
            combo->addItem(qs(s->getName()));
        combo->setCurrentIndex(c.selected());
        showSet(c.selected());
    };
    fUpdaters.push_back(refill);
    connect(combo, &QComboBox::currentIndexChanged, page, [=, &c](int idx) {
        c.selectSetting(idx);
        showSet(idx);
    });
    connect(add, &QPushButton::clicked, page, [=] {
        name->clear();
        name->setVisible(true);
        nameLabel->setVisible(true);
        save->setText("create set");
        setEditable(true);
        save->setEnabled(false);
        del->setEnabled(false);
        msg->setText("Enter a new name and click the 'create set' button");
        msg->setVisible(true);
    });
    connect(name, &QLineEdit::textChanged, page, [=, &c](const QString& t) {
        if (save->text() == "create set")
            save->setEnabled(c.nameAllowed(t.toStdString()));
    });
    connect(save, &QPushButton::clicked, page, [=, &c] {
        std::array<std::string, 9> texts;
        for (int i = 0; i < 9; ++i)
            texts[i] = edits[i]->text().toStdString();
        try {
            auto set =
                TCalculationSettingsLogic::makeUserSet(texts, acc->value(), name->text().toStdString());
            if (save->text() == "save set")
                c.replaceSelected(set);
            else
                c.addUserSet(set);
            refill();
        } catch (const std::exception& e) {
            showInputError(page, kMsgFormulaNotParsed,
                           QString("The entered formula can't be parsed.\n") + e.what());
        }
    });
    connect(del, &QPushButton::clicked, page, [=, &c] {
        c.deleteSelected();
        refill();
    });
    return page;
}

QWidget* TGlobalSettingsDialog::custDefPage()
{
    auto& c = *fSettings.custDef;
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    auto* name = new QLineEdit;
    auto* helpBtn = new QPushButton("open help");
    helpBtn->setObjectName("HelpButton");
    connect(helpBtn, &QPushButton::clicked, this, [this, helpBtn] { toggleHelp(helpBtn); });
    auto* saveBtn = new QPushButton("create");
    auto* delBtn = new QPushButton("delete");
    saveBtn->setEnabled(false);
    delBtn->setEnabled(false);
    auto* list = new QListWidget;
    auto* formula = new QLineEdit;
    auto* units = new QComboBox;
    units->addItems({"Pa", "m", "no unit", "J", "N"});
    lay->addWidget(new QLabel("name:"), 0, 0);
    lay->addWidget(name, 0, 1);
    lay->addWidget(saveBtn, 0, 2);
    lay->addWidget(delBtn, 0, 3);
    lay->addWidget(helpBtn, 0, 4);
    lay->addWidget(list, 1, 0, 4, 2);
    lay->addWidget(new QLabel("formula:"), 1, 2);
    lay->addWidget(formula, 1, 3);
    lay->addWidget(new QLabel("unit:"), 2, 2);
    lay->addWidget(units, 2, 3);
    auto* tokens = new QGridLayout;
    const QStringList tokenNames = {"youngsmodulus",
                                    "abs",
                                    "vonmises",
                                    "sstressxy",
                                    "sstressxz",
                                    "sstressyz",
                                    "firstmaindef",
                                    "secondmaindef",
                                    "thirdmaindef",
                                    "nstressx",
                                    "nstressy",
                                    "nstressz",
                                    "nstrainx",
                                    "nstrainy",
                                    "nstrainz",
                                    "sstrainxy",
                                    "sstrainxz",
                                    "sstrainyz",
                                    "dispx",
                                    "dispy",
                                    "dispz",
                                    "volswork",
                                    "distswork",
                                    "firstpstress",
                                    "secondpstress",
                                    "thirdpstress",
                                    "hydrostatic",
                                    "+",
                                    "-",
                                    "*",
                                    "/",
                                    "^",
                                    "(",
                                    ")",
                                    "clear"};
    for (int i = 0; i < tokenNames.size(); ++i) {
        auto* b = new QPushButton(tokenNames[i]);
        tokens->addWidget(b, i / 4, i % 4);
        const QString t = tokenNames[i];
        connect(b, &QPushButton::clicked, page, [formula, t] {
            if (t == "clear")
                formula->clear();
            else
                formula->setText(formula->text() + t);
        });
    }
    lay->addLayout(tokens, 3, 2, 1, 2);
    lay->setRowStretch(4, 1);

    auto nameCheck = [=, &c] {
        const std::string n = name->text().toStdString();
        saveBtn->setText(n.empty() ? "create" : "save");
        saveBtn->setEnabled(!n.empty());
        delBtn->setEnabled(!n.empty());
        if (!n.empty() && !c.hasName(n)) {
            saveBtn->setText("create");
            delBtn->setEnabled(false);
        }
    };
    auto refill = [=, &c] {
        QSignalBlocker block(list);
        list->clear();
        for (const auto& v : c.getSettings()) {
            auto* item = new QListWidgetItem(qs(v->getname()), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(v->useIt() ? Qt::Checked : Qt::Unchecked);
        }
        nameCheck();
    };
    fUpdaters.push_back(refill);
    connect(name, &QLineEdit::textChanged, page, nameCheck);
    connect(list, &QListWidget::itemChanged, page, [=, &c](QListWidgetItem* item) {
        const int row = list->row(item);
        if (row >= 0 && row < static_cast<int>(c.values.size()))
            c.values[row]->setUseIt(item->checkState() == Qt::Checked);
    });
    connect(list, &QListWidget::currentRowChanged, page, [=, &c](int row) {
        if (row < 0 || row >= static_cast<int>(c.values.size()))
            return;
        const auto& v = c.values[row];
        name->setText(qs(v->getname()));
        formula->setText(qs(v->getFormulaAsString()));
        if (auto* cv = dynamic_cast<TCustDefValue*>(v.get()))
            units->setCurrentIndex(cv->getUnitMapIndex() - 1);
    });
    connect(saveBtn, &QPushButton::clicked, page, [=, &c] {
        std::string f = formula->text().toStdString();
        std::string detail;
        const int err = saveBtn->text() == "create"
                            ? c.addValue(name->text().toStdString(), f, units->currentIndex() + 1, &detail)
                            : c.updateValue(name->text().toStdString(), units->currentText().toStdString(), f,
                                            units->currentIndex() + 1, &detail);
        if (err == kMsgNoFormula)
            showInputError(page, err, "You must enter a formula.");
        else if (err)
            showInputError(page, err, "The entered formula can't be parsed.\n" + qs(detail));
        else
            formula->setText(qs(f));
        refill();
    });
    connect(delBtn, &QPushButton::clicked, page, [=, &c] {
        c.deleteValue(name->text().toStdString());
        formula->clear();
        name->clear();
        refill();
    });
    return page;
}

QWidget* TGlobalSettingsDialog::emodFitPage()
{
    auto& e = *fSettings.emodFit;
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    auto* group = new QGroupBox("O&&P result correction");
    auto* gl = new QHBoxLayout(group);
    gl->addWidget(settingsFlagBox(
        "ask for correction if ratio between calculated Young's modulus and substrate Young's "
        "modulus is less than ",
        e.showCorrection, fUpdaters));
    auto* edit = new QDoubleSpinBox;
    edit->setRange(0.01, 111);
    edit->setDecimals(2);
    edit->setSingleStep(0.01);
    connect(edit, &QDoubleSpinBox::valueChanged, page, [&e](double v) { e.factor = v; });
    fUpdaters.push_back([edit, &e] { edit->setValue(e.factor); });
    gl->addWidget(edit);
    gl->addStretch();
    lay->addWidget(group);
    lay->addStretch();
    return page;
}

QWidget* TGlobalSettingsDialog::errorEstimatePage()
{
    auto& est = *fSettings.errorEstimate;
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    auto* group = new QGroupBox("standard error percentage");
    auto* form = new QFormLayout(group);
    for (int i = 0; i < 6; ++i)
        form->addRow(TErrorEstimateSettingsLogic::kLabels[i],
                     settingsIntBox(1, 100, est.values[i], fUpdaters));
    auto* critical = new QGroupBox("critical value");
    auto* cl = new QHBoxLayout(critical);
    cl->addWidget(new QLabel("warn if worst case exceed"));
    cl->addWidget(settingsIntBox(1, 100, est.values[6], fUpdaters));
    cl->addWidget(new QLabel("%"));
    cl->addStretch();
    lay->addWidget(group);
    lay->addWidget(critical);
    lay->addStretch();
    return page;
}

QWidget* TGlobalSettingsDialog::viewPage(TViewSettingsLogic& view)
{
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    lay->addWidget(new QLabel("check views which should be displayed in extra window"));
    for (int i = 0; i < TViewSettingsLogic::kCount; ++i) {
        auto* cb = settingsFlagBox(TViewSettingsLogic::kCaptions[i], view.flags[i], fUpdaters);
        // The O&P results view belongs to another product.
        cb->setVisible(i != TViewSettingsLogic::kCount - 1);
        lay->addWidget(cb);
    }
    lay->addWidget(new QLabel("Note: These changes will take effect only after a restart of Quarnis."));
    lay->addStretch();
    return page;
}

} // namespace lamivex
