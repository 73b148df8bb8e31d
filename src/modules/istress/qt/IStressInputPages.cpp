/*
 * Builds the two input pages of the module and the small window with the stress formula. The
 * material page writes each edit straight into its logic object and then reloads its controls with
 * refresh, so the logic decides what is shown and enabled. The load page collects its four spin
 * boxes in take and redraws the stress graphs from the shared inputs. Both pages hold references
 * to data they do not own, which must outlive them, and report a finished step through the
 * callback given to the constructor.
 */
#include "modules/istress/qt/IStressInputPages.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressMaterial.h"
#include "pages/load/qt/ComplexStressForm.h"
#include "views/common/qt/PictureFiles.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

namespace {

QString number(double v)
{
    return QString::fromStdString(formatFloatGeneral(v, 6));
}

} // namespace

IStressMaterialPage::IStressMaterialPage(TMaterialIStressLogic& aLogic, std::function<void()> aAccepted,
                                         QWidget* aParent)
    : QWidget(aParent), fLogic(aLogic), fAccepted(std::move(aAccepted))
{
    setObjectName("MaterialIStress");
    auto* head = new QLabel("step 1: select your material");
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);

    auto* grid = new QGridLayout;
    const char* captions[] = {"", "use", "E, ny, thickness", "intrinsic stress (GPa)", "select"};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(captions[c]), 0, c);
    // Layer 1 at the top, the substrate last, as on the program's page.
    for (int i = 0; i <= 15; ++i) {
        // Index 0 is the substrate but sits in the last row: layers 1 to 15 take rows 1 to 15,
        // index 0 takes row 16, and row 0 holds the captions.
        const int row = i == 0 ? 16 : i;
        const auto k = static_cast<std::size_t>(i);
        grid->addWidget(new QLabel(i == 0 ? "substrate" : QString("layer %1").arg(i)), row, 0);
        fUse[k] = new QCheckBox;
        fValues[k] = new QLabel;
        fStress[k] = new QLineEdit;
        fStress[k]->setFixedWidth(120);
        fSelect[k] = new QCheckBox;
        grid->addWidget(fUse[k], row, 1);
        grid->addWidget(fValues[k], row, 2);
        grid->addWidget(fStress[k], row, 3);
        grid->addWidget(fSelect[k], row, 4);
        if (i == 0) {
            // The substrate carries no intrinsic stress and cannot be selected.
            fUse[k]->setChecked(true);
            fUse[k]->setEnabled(false);
            fStress[k]->setEnabled(false);
            fSelect[k]->setEnabled(false);
            // Leaving here skips the connections below, so the substrate line has no handler that
            // writes to the logic.
            continue;
        }
        // The whole page is reloaded, not just this line, because the logic may answer one change
        // with new states elsewhere, such as which stress edits are enabled.
        connect(fUse[k], &QCheckBox::toggled, this, [this, i](bool on) {
            fLogic.setUseLayerValue(i, on);
            refresh();
        });
        connect(fSelect[k], &QCheckBox::toggled, this, [this, i](bool on) {
            fLogic.showLayerSelection(i, on);
            refresh();
        });
        // editingFinished comes on Return or when the edit loses focus, so a half-typed number is
        // not parsed.
        connect(fStress[k], &QLineEdit::editingFinished, this, [this, i] { stressLeft(i); });
    }

    auto* fields = new QHBoxLayout;
    fThicknesses = new QCheckBox("define istress field thicknesses");
    fFields = new QSpinBox;
    fFields->setRange(1, kIStressMaxLayers);
    fields->addWidget(fThicknesses);
    fields->addSpacing(16);
    fields->addWidget(new QLabel("iStress fields"));
    fields->addWidget(fFields);
    fields->addStretch(1);
    fGo = new QPushButton("go");
    fields->addWidget(fGo);

    auto* main = new QVBoxLayout(this);
    main->addWidget(head);
    main->addLayout(grid);
    main->addLayout(fields);
    main->addStretch(1);
    connect(fFields, &QSpinBox::valueChanged, this, [this](int v) { fLogic.fieldCount().spinValue = v; });
    connect(fGo, &QPushButton::clicked, this, [this] {
        // The refresh runs whatever the result, so the page shows what takeOver left behind. The
        // callback follows only on success, and a refused takeover keeps the user on this step.
        const bool ok = fLogic.takeOver();
        refresh();
        if (ok && fAccepted)
            fAccepted();
    });
    refresh();
}

// Parses the text of one line and passes it to the logic. The closing refresh puts the stored
// value back into the edit, so a rejected text disappears once the edit has no focus.
void IStressMaterialPage::stressLeft(int aLine)
{
    const auto k = static_cast<std::size_t>(aLine);
    try {
        fLogic.setIntrinsicStressInGigaPascal(aLine,
                                              strToFloatAnySeparator(fStress[k]->text().toStdString()));
    } catch (const std::exception&) {
        // An unreadable entry keeps the value the line had.
        showInputError(419, fStress[k]->text().toStdString());
    }
    refresh();
}

void IStressMaterialPage::refresh()
{
    for (int i = 0; i <= 15; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Without the blockers setChecked would emit toggled, whose handlers write to the logic
        // and call refresh again from inside this loop. They last for one pass and cover just this
        // line's two boxes.
        const QSignalBlocker b1(fUse[k]), b2(fSelect[k]);
        const bool used = i == 0 || fLogic.getUseLayerValue(i);
        fUse[k]->setChecked(used);
        QString values = QString("%1 GPa, %2")
                             .arg(number(fLogic.getELayerValueInGigaPascal(i)))
                             .arg(number(fLogic.getNyLayerValue(i)));
        // The substrate has no thickness, as on the program's material page.
        if (i != 0)
            values += QString(", %1 \u00B5m").arg(number(fLogic.getHeightLayerValueInMicroMeter(i)));
        fValues[k]->setText(values);
        // A line not in use is greyed, as on the program's material page.
        fValues[k]->setEnabled(used);
        if (i == 0)
            continue;
        fSelect[k]->setChecked(fLogic.isLayerSelected(i));
        fSelect[k]->setEnabled(used);
        fStress[k]->setEnabled(fLogic.stressEditEnabled(i));
        // The text under the cursor is left alone, so a refresh caused by another control does not
        // overwrite what is being typed.
        if (!fStress[k]->hasFocus())
            fStress[k]->setText(number(fLogic.intrinsicStressInGigaPascal(i)));
    }
    // The blocker protects spinValue as well as saving a signal. If the box shows 10 and the new
    // maximum is 4, setMaximum clamps it to 4; the valueChanged handler would store that 4 in the
    // logic before the next line reads spinValue.
    const QSignalBlocker b(fFields);
    const TIStressFieldCount& c = fLogic.fieldCount();
    // The maximum has to precede the value, or a larger value would be cut to the old limit.
    fFields->setMaximum(c.spinMax);
    fFields->setValue(c.spinValue);
    fFields->setEnabled(c.defineThicknessesEnabled);
    fThicknesses->setChecked(c.defineThicknesses);
    fThicknesses->setEnabled(c.defineThicknessesEnabled);
}

IStressFormulaDialog::IStressFormulaDialog(QWidget* aParent) : QDialog(aParent)
{
    setObjectName("DefineStressInfoForm");
    setWindowTitle("stress information");
    setModal(false);
    auto* panel = new QGroupBox;
    auto* l = new QVBoxLayout(panel);
    l->addWidget(new QLabel("This formula is used for the stress calculation"));
    // The sum runs over even powers, with the coefficients c0, c2, c4 and c6 that the load page
    // lists. At r = 0 the formula gives norm * c0 * a, and at r = a the root makes it 0.
    auto* formula =
        new QLabel(QString::fromUtf8("<p style='font-size:15pt'>&sigma;<sub>zz0</sub>(r) = norm &middot; "
                                     "&sum;<sub>n = 0, 2, 4, 6</sub> c<sub>n</sub> r<sup>n</sup> "
                                     "&radic;(a<sup>2</sup> &minus; r<sup>2</sup>)</p>"));
    formula->setObjectName("StressFormelImage");
    formula->setTextFormat(Qt::RichText);
    formula->setMinimumSize(601, 89);
    formula->setAlignment(Qt::AlignCenter);
    l->addWidget(formula);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    main->addWidget(panel);
}

IStressLoadPage::IStressLoadPage(TIStressLoadInputs& aInputs, std::function<void()> aAccepted,
                                 QWidget* aParent)
    : QWidget(aParent), fInputs(aInputs), fAccepted(std::move(aAccepted))
{
    setObjectName("LoadPageIStress");
    auto* head = new QLabel("step 2: define the load");
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);
    fMethod = new QComboBox;
    fMethod->addItems({"define indenter", "define complex stress"});
    // Gives a box with four decimals and a range symmetric about zero, so forces and the angle may
    // be negative.
    auto spin = [](double aMax, const char* aSuffix) {
        auto* s = new QDoubleSpinBox;
        s->setDecimals(4);
        s->setRange(-aMax, aMax);
        s->setSuffix(aSuffix);
        s->setMinimumWidth(140);
        return s;
    };
    fForce = spin(1e6, " N");
    // The normal force is the exception to the symmetric range and cannot go below zero.
    fForce->setMinimum(0);
    fLateral = spin(1e6, " N");
    fTilting = spin(1e6, " N");
    fTiltAngle = spin(360, " \u00B0");
    fInfo = new QPushButton("?");
    fInfo->setFixedWidth(28);
    fInfo->setToolTip("stress information");
    auto* method = new QHBoxLayout;
    method->addWidget(fMethod);
    method->addWidget(fInfo);
    method->addStretch(1);

    auto* form = new QFormLayout;
    form->addRow("load method", method);
    form->addRow("normal force F", fForce);
    form->addRow("lateral force x", fLateral);
    form->addRow("tilting force", fTilting);
    form->addRow("tilting angle", fTiltAngle);

    // The contact conditions of the program's load page, read-only here.
    auto* contact = new QGroupBox("contact conditions");
    auto* contactForm = new QFormLayout(contact);
    // The order is fixed by refresh, which puts the radius in the first edit and the coefficients
    // in those after it.
    const std::array<const char*, 5> contactCaptions{"a - contact radius (\u00B5m)", "c0", "c2", "c4", "c6"};
    for (std::size_t i = 0; i < fContact.size(); ++i) {
        fContact[i] = new QLineEdit;
        fContact[i]->setReadOnly(true);
        fContact[i]->setMinimumWidth(140);
        contactForm->addRow(QString::fromUtf8(contactCaptions[i]), fContact[i]);
    }
    auto* inputs = new QHBoxLayout;
    inputs->addLayout(form);
    inputs->addSpacing(16);
    inputs->addWidget(contact);
    inputs->addStretch(1);

    fStress = new TComplexStressForm;
    fStress->setMinimumHeight(240);
    // Each call copies the current distribution and forces into new objects that the returned
    // inputs own, so the graphs do not work on the page's own data.
    fStress->setInputSource([this] {
        TComplexStressForm::TInputs in;
        in.load = std::make_unique<TStressDistribution>(fInputs.stressDistribution());
        in.forces = std::make_unique<TForceSetting>(fInputs.forces());
        return in;
    });

    fGo = new QPushButton("go");
    auto* go = new QHBoxLayout;
    go->addStretch(1);
    go->addWidget(fGo);

    auto* main = new QVBoxLayout(this);
    main->addWidget(head);
    main->addLayout(inputs);
    main->addWidget(fStress, 1);
    main->addLayout(go);
    // One dialog serves the page's whole life. Pressing "?" again raises the same window instead
    // of opening a second one.
    fDialog = new IStressFormulaDialog(this);

    // Connected only now because addItems already changes the index from -1 to 0. An earlier
    // connection would have run refresh while the spin boxes were still null.
    connect(fMethod, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(fInfo, &QPushButton::clicked, this, [this] {
        fDialog->show();
        fDialog->raise();
    });
    for (QDoubleSpinBox* s : {fForce, fLateral, fTilting, fTiltAngle})
        connect(s, &QDoubleSpinBox::editingFinished, this, [this] {
            // The inputs must be updated before drawing, since the graphs read fInputs and not the
            // boxes.
            take();
            drawStress();
        });
    connect(fGo, &QPushButton::clicked, this, [this] {
        // Taken once more so that the callback finds the values now in the boxes.
        take();
        if (fAccepted)
            fAccepted();
    });
    refresh();
}

bool IStressLoadPage::complexStressSelected() const
{
    // Index 1 is the second text given to addItems in the constructor; reordering the items means
    // changing this test.
    return fMethod->currentIndex() == 1;
}

// Copies all four boxes whatever the load method, so lateral force and tilting are kept while
// their boxes are disabled. The contact values are display only and are not read back.
void IStressLoadPage::take()
{
    fInputs.forceInNewton = fForce->value();
    fInputs.lateralXInNewton = fLateral->value();
    fInputs.tiltingInNewton = fTilting->value();
    fInputs.tiltAngle = fTiltAngle->value();
}

void IStressLoadPage::refresh()
{
    const std::array<std::pair<QDoubleSpinBox*, double>, 4> edits{{{fForce, fInputs.forceInNewton},
                                                                   {fLateral, fInputs.lateralXInNewton},
                                                                   {fTilting, fInputs.tiltingInNewton},
                                                                   {fTiltAngle, fInputs.tiltAngle}}};
    for (const auto& [edit, value] : edits) {
        const QSignalBlocker b(edit);
        // The box rounds to its four decimals, so 1.23456 set here comes back from take as 1.2346.
        edit->setValue(value);
    }
    // The lateral force and the tilting belong to the complex stress load.
    const bool complex = complexStressSelected();
    fLateral->setEnabled(complex);
    fTilting->setEnabled(complex);
    fTiltAngle->setEnabled(complex);
    const TIStressContact& c = fInputs.contact;
    fContact[0]->setText(number(c.contactRadiusInMicrometer));
    // Coefficient i goes one place further because edit 0 holds the radius: c.c[1] is c2 and lands
    // in fContact[2]. The five edits leave room for four coefficients.
    for (std::size_t i = 0; i < c.c.size(); ++i)
        fContact[i + 1]->setText(number(c.c[i]));
    drawStress();
}

void IStressLoadPage::drawStress()
{
    // Without a contact radius there is nothing to draw (and no message:
    // the program's load page has not evaluated its contact yet).
    fStress->setEnabled(fInputs.canDrawStress());
    if (fInputs.canDrawStress())
        fStress->drawStresses();
}

bool IStressLoadPage::saveStressImages(const std::string& aNormalStressFile,
                                       const std::string& aShearStressFile)
{
    // Drawing first brings the graphs up to date with the inputs before they are turned into
    // pictures. Without a contact radius no file is written.
    if (!fInputs.canDrawStress() || !fStress->drawStresses())
        return false;
    // The first result is kept for the return, so the shear picture is still attempted when the
    // normal one fails.
    const bool normal = saveBitmapToImageFile(
        nullptr, aNormalStressFile, fStress->normalGraph().graph().getGraphAsBitmap(1, 1), 96, nullptr);
    return saveBitmapToImageFile(nullptr, aShearStressFile,
                                 fStress->shearGraph().graph().getGraphAsBitmap(1, 1), 96, nullptr) &&
           normal;
}

} // namespace lamivex
