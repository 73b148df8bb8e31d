// The material page form: 942 x 710 with its heading, 15 read-only layer
// lines in a scroll area over the substrate line, this edition's buttons,
// and the one-handler wiring of the line controls.

#include "pages/material/qt/MaterialPageForm.h"
#include "../MaterialTestSupport.h"
#include "app/widgets/qt/QtBridge.h"
#include "pages/material/qt/MaterialLineForm.h"
#include "pages/material/qt/PoissonRatioPicture.h"
#include "support/ScreenshotSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lamivex {
namespace {

struct FormPage {
    test::TestMaterialPage env; // its environment and 15 layers
    TMaterialPageForm form{env.environment()};
};

TEST(MaterialPageForm, ShowsFifteenDisabledLayerLinesOverTheSubstrate)
{
    FormPage f;
    auto& form = f.form;
    auto ini = createMemoryIniFile();
    ini->setData({"[material]", "layer1_s=1", "layer1_h=2", "layer2_s=1"});
    ini->renameFile("/data/current.ini");
    form.logic().loadInputsFromFile(*ini);
    form.show();
    const QImage shot = test::grabScreenshot(form, "material-page");
    EXPECT_EQ(form.size(), QSize(942, 710));
    EXPECT_EQ(form.headLine()->text(), "step 1: select your material");
    EXPECT_FALSE(form.goButton()->isVisible());
    EXPECT_FALSE(form.dataButton()->isEnabled());
    EXPECT_FALSE(form.selectButton()->isEnabled());

    // 15 layer lines inside the scroll area, the substrate outside it.
    auto* content = form.scrollArea()->widget();
    int linesInScroll = 0;
    for (int i = 1; i <= 15; ++i) {
        auto* line = form.lineForm(i);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(content->isAncestorOf(line->widget())) << i;
        EXPECT_FALSE(line->nyEdit()->isEnabled()) << i;
        EXPECT_FALSE(line->emodEdit()->isEnabled()) << i;
        EXPECT_FALSE(line->useBox()->isEnabled()) << i;
        EXPECT_FALSE(line->materialBox()->isEnabled()) << i;
        ++linesInScroll;
    }
    EXPECT_EQ(linesInScroll, 15);
    EXPECT_TRUE(form.lineForm(1)->useBox()->isChecked());
    EXPECT_EQ(form.lineForm(1)->materialBox()->currentText(), "TiN  (E:590)");
    auto* substrate = form.lineForm(0);
    EXPECT_FALSE(content->isAncestorOf(substrate->widget()));
    EXPECT_FALSE(substrate->useBox()->isVisible());
    EXPECT_EQ(substrate->nameLabel()->text(), "substrate:");
    // The substrate line lies 32 px below the top of the button row.
    const int buttonTop = form.findChild<QWidget*>("buttonRow")->mapTo(&form, QPoint(0, 0)).y();
    const int substrateTop = substrate->widget()->mapTo(&form, QPoint(0, 0)).y();
    EXPECT_EQ(substrateTop - buttonTop, 32);

    // Alternating line colours: line 1 blue, line 2 white (pixels of the rows).
    const QColor blue = toQColor(getAlternatingRowColor(1));
    auto pixelOfLine = [&](int i) {
        const QPoint p = form.lineForm(i)->widget()->mapTo(&form, QPoint(860, 27));
        return shot.pixelColor(p);
    };
    EXPECT_EQ(pixelOfLine(1), blue);
    EXPECT_EQ(pixelOfLine(2), QColor(Qt::white));
    EXPECT_EQ(pixelOfLine(3), blue);
    EXPECT_EQ(shot.pixelColor(substrate->widget()->mapTo(&form, QPoint(860, 27))), blue);
    // The scroll area is never lower than one line nor higher than 15.
    EXPECT_GE(form.scrollArea()->viewport()->height(), 29);
    EXPECT_LE(form.scrollArea()->height(), 15 * 29 + 2);
    // The ratio picture is ours and not empty.
    const QImage nu = TPoissonRatioPicture::picture();
    EXPECT_EQ(nu.size(), QSize(12, 20));
    EXPECT_GT(test::colourShare(nu, QColor(0, 0, 0), 120), 0.02);
}

TEST(MaterialPageForm, ACheckBoxSetFromCodeRunsTheSameReactionAsAClick)
{
    FormPage f;
    auto& logic = f.form.logic();
    f.env.layerSelection = true;
    logic.setUseLayerValue(2, true);
    logic.setUseLayerValue(3, true);
    logic.selectLayer(2, false);
    // Switching the use box of the selected line 2 off from code moves the
    // selection on, as a click would.
    f.form.lineForm(2)->useBox()->setChecked(false);
    EXPECT_FALSE(logic.getUseLayerValue(2));
    EXPECT_TRUE(logic.isLayerSelected(3));
    // A change the model makes is shown without running the reaction again.
    logic.setUseLayerValue(4, true);
    EXPECT_TRUE(f.form.lineForm(4)->useBox()->isChecked());
    EXPECT_TRUE(logic.isLayerSelected(3));
    // The select button's caption follows the logic.
    logic.selectButtonClick();
    EXPECT_EQ(f.form.selectButton()->text(), "deselect all");
}

// A line's captions ("E:", "GPa", "h:", the unit, "in x:", "in y:") and its
// ratio symbol are drawn by its row: each takes the room of its label with
// the row's spacing on both sides, the room follows a font change, a hidden
// caption takes none, the text is painted into it and tooltips stay.
TEST(MaterialLineForm, CaptionsTakeALabelsRoomAndArePainted)
{
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    TMaterialLineInputForm line(&holder);
    QFrame* row = line.widget();
    layout->addWidget(row);
    holder.resize(1100, 40);
    holder.show();
    const auto intrinsicEdits = [](QWidget* aRow) {
        std::pair<QLineEdit*, QLineEdit*> edits{nullptr, nullptr};
        for (QLineEdit* e : aRow->findChildren<QLineEdit*>()) {
            if (e->toolTip() == "intrinsic stress in x")
                edits.first = e;
            if (e->toolTip() == "intrinsic stress in y")
                edits.second = e;
        }
        return edits;
    };
    const auto [inX, inY] = intrinsicEdits(row);
    ASSERT_TRUE(inX && inY);
    const int spacing = row->layout()->spacing();
    const auto labelWidth = [&](const char* aText) {
        QLabel probe(aText, row);
        return probe.sizeHint().width();
    };
    const auto gap = [](QWidget* aLeft, QWidget* aRight) {
        return aRight->x() - aLeft->geometry().right() - 1;
    };
    for (int pixelSize : {0, 22}) {
        if (pixelSize > 0) {
            QFont big = row->font();
            big.setPixelSize(pixelSize);
            row->setFont(big);
        }
        row->layout()->activate();
        EXPECT_EQ(gap(line.selectButton(), line.emodEdit()), labelWidth("E:") + 2 * spacing) << pixelSize;
        EXPECT_EQ(gap(line.emodEdit(), line.materialBox()), labelWidth("GPa") + 2 * spacing) << pixelSize;
        EXPECT_EQ(gap(line.materialBox(), line.heightEdit()), labelWidth("h:") + 2 * spacing) << pixelSize;
        EXPECT_EQ(gap(inX, inY), labelWidth("GPa") + labelWidth("in y:") + 3 * spacing) << pixelSize;
    }
    // The caption between the modulus and the material list is drawn.
    const QImage shot = row->grab().toImage();
    const QColor background = row->palette().color(QPalette::Window);
    int textPixels = 0;
    for (int x = line.emodEdit()->geometry().right() + 1; x < line.materialBox()->x(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            textPixels += shot.pixelColor(x, y) != background ? 1 : 0;
    EXPECT_GT(textPixels, 10);
    // The ratio symbol and "E:" keep their tooltips.
    const std::pair<QPoint, QString> tips[] = {
        {QPoint(line.nyEdit()->x() - spacing - 6, row->height() / 2), "Poisson's ratio"},
        {QPoint(line.selectButton()->geometry().right() + spacing + 2, row->height() / 2),
         "Young's modulus"}};
    for (const auto& [at, tip] : tips) {
        QHelpEvent help(QEvent::ToolTip, at, row->mapToGlobal(at));
        QApplication::sendEvent(row, &help);
        EXPECT_EQ(QToolTip::text(), tip);
    }
    // A new thickness unit is drawn in the unit's fixed room.
    const QRect unit(line.heightEdit()->geometry().right() + 1 + spacing, 0, 22, row->height());
    const QImage before = row->grab(unit).toImage();
    const int inXLeft = inX->x();
    line.setThicknessCaption("mm");
    row->layout()->activate();
    EXPECT_NE(row->grab(unit).toImage(), before);
    EXPECT_EQ(inX->x(), inXLeft);

    // The substrate has no thickness: "in x:" follows the material list.
    FormPage f;
    f.form.show();
    TMaterialLineInputForm* substrate = f.form.lineForm(0);
    const auto [substrateX, substrateY] = intrinsicEdits(substrate->widget());
    ASSERT_TRUE(substrateX);
    QLabel probe("in x:", substrate->widget());
    EXPECT_EQ(gap(substrate->materialBox(), substrateX), probe.sizeHint().width() + 2 * spacing);
}

} // namespace
} // namespace lamivex
