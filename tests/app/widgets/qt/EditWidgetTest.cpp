/*
 * Tests the number and unit edits on real Qt widgets, from key presses and focus events through to
 * the events their caller receives. Focus events are mostly sent straight to the line edit, so
 * entering and leaving work without an active window. Further cases cover how long numbers and
 * units are displayed, the layout and a screenshot. The last one destroys the page before the edit
 * component that refers to it.
 */
#include "support/ScreenshotSupport.h"

#include "app/widgets/qt/NumberEditQt.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/NumberText.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lamivex;
using namespace lamivex::test;

namespace {

// Keeps the events in order together with the index given to setCaller, so a test can see both who
// reported and when.
struct Caller : IDecimalEditCaller {
    void decimalEditLeaved(int aIdx) override { events.push_back("left " + std::to_string(aIdx)); }
    void decimalEditChanged(int aIdx) override { events.push_back("changed " + std::to_string(aIdx)); }
    std::vector<std::string> events;
};

// Delivered at once and directly to the widget, so the handlers have finished when this returns.
// The Tab reason matters, because entering that way selects the text.
void focus(QWidget* w, QEvent::Type type)
{
    QFocusEvent e(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

QString local(const char* s)
{
    return QString::fromStdString(toLocalDecimalSeparator(s));
}

} // namespace

TEST(EditWidgets, TypingIsFilteredAndLeavingClamps)
{
    QWidget page;
    auto edit = createFloatEdit(&page, 8, 8, 100, 2.5);
    QLineEdit* line = numberEditLine(*edit);
    ASSERT_NE(line, nullptr);
    edit->setMinMaxValues(0, 10);
    Caller caller;
    edit->setCaller(&caller, 5);

    focus(line, QEvent::FocusIn);
    // The first key then replaces the old number instead of adding to it.
    line->selectAll();
    // The x is dropped, the comma is refused because a point is already there, and the second e
    // because one exponent sign is enough.
    QTest::keyClicks(line, QStringLiteral("1x5.,e5e"));
    EXPECT_EQ(line->text(), QStringLiteral("15.e5")); // one separator, one exponent sign, no letters
    // Setting the text directly bypasses the key filter. The events are cleared afterwards, so
    // that only those of leaving remain.
    line->setText(QStringLiteral("15"));
    caller.events.clear();
    focus(line, QEvent::FocusOut);
    EXPECT_EQ(line->text(), QStringLiteral("10"));
    // The change from 15 to 10 is reported before the leaving, so the caller finds the final
    // number when it is told of the latter.
    EXPECT_EQ(caller.events, (std::vector<std::string>{"changed 5", "left 5"}));
    EXPECT_DOUBLE_EQ(edit->getValue(), 10);

    // Ctrl+A is let through as an edit shortcut, other keys move the cursor.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(line->selectedText(), QStringLiteral("10"));
    // Deletes the whole text, as Ctrl+A has just selected it.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), QString());

    auto integer = createIntegerEdit(&page, 8, 40, 100);
    QLineEdit* intLine = numberEditLine(*integer);
    integer->setMinMaxValues(1, 10);
    focus(intLine, QEvent::FocusIn);
    // The point is refused but the minus is let through, even behind a digit. "2-" is no number,
    // so leaving restores the "1" found on entering.
    QTest::keyClicks(intLine, QStringLiteral("2.-")); // entering by Tab selected the text
    EXPECT_EQ(intLine->text(), QStringLiteral("2-"));
    focus(intLine, QEvent::FocusOut);
    EXPECT_EQ(intLine->text(), QStringLiteral("1"));
}

TEST(EditWidgets, ANarrowEditShowsTheLeadingDigitsOfALongNumber)
{
    QWidget page;
    auto edit = createFloatEdit(&page, 8, 8, 47, 0.14617402509046482);
    QLineEdit* line = numberEditLine(*edit);
    ASSERT_NE(line, nullptr);
    page.show();
    // The number is shown with 15 significant digits, and reading returns this shortened value,
    // not the one passed in.
    EXPECT_EQ(line->text(), local("0.146174025090465"));
    // With the cursor at the end, a field this narrow would scroll and hide the leading digits.
    EXPECT_EQ(line->cursorPosition(), 0);
    EXPECT_DOUBLE_EQ(edit->getValue(), 0.146174025090465);

    // A clamped number on leaving is shown from its start as well.
    edit->setMinMaxValues(0, 0.123456789012345);
    focus(line, QEvent::FocusIn);
    line->setText(QStringLiteral("5"));
    focus(line, QEvent::FocusOut);
    EXPECT_EQ(line->text(), local("0.123456789012345"));
    EXPECT_EQ(line->cursorPosition(), 0);
}

TEST(EditWidgets, ChoosingAUnitKeepsTheNumber)
{
    QWidget page;
    auto force = createLoadEdit(&page, 10, 20, 200);
    Caller caller;
    force->setCaller(&caller, 2);
    force->setInNewton(1500);
    QComboBox* combo = unitEditCombo(*force);
    QLineEdit* line = numberEditLine(force->getValueEdit());
    EXPECT_EQ(combo->currentText(), QStringLiteral("kN"));
    EXPECT_EQ(line->text(), local("1.5"));
    caller.events.clear();
    // Setting the index from code does not send Qt's activated signal, which stands for a user's
    // choice, so the test emits it itself.
    combo->setCurrentIndex(2);
    emit combo->activated(2); // the user picks "mN"
    EXPECT_EQ(caller.events, std::vector<std::string>{"changed 2"});
    EXPECT_EQ(line->text(), local("1.5"));
    // The number stays at 1.5 while the unit goes from kN to mN, so the force is now 0.0015 N.
    EXPECT_DOUBLE_EQ(force->getInNewton(), 0.0015);

    // Typing reaches the same caller with the same index.
    focus(line, QEvent::FocusIn);
    QTest::keyClicks(line, QStringLiteral("0"));
    focus(line, QEvent::FocusOut);
    EXPECT_EQ(caller.events.back(), "left 2");

    page.resize(300, 60);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(unitEditPanel(*force)->width(), 200);
    EXPECT_EQ(force->getComponentParent(), static_cast<TNativeComponent>(&page));
    // The number field gets what the selector and a gap of 6 pixels leave of the 200.
    EXPECT_EQ(line->width(), 200 - combo->width() - 6);
}

TEST(EditWidgets, Screenshot)
{
    QWidget page;
    page.setObjectName(QStringLiteral("editPage"));
    auto* form = new QFormLayout(&page);
    // The positions are of no importance here, as the form layout places the widgets itself.
    auto floatEdit = createFloatEdit(&page, 0, 0, 145, 0.25);
    auto intEdit = createIntegerEdit(&page, 0, 0, 145);
    // Only the widgets go into the layout; the components stay in local pointers and must live as
    // long as the page is used.
    form->addRow(QStringLiteral("friction coefficient"), numberEditLine(*floatEdit));
    form->addRow(QStringLiteral("number of steps"), numberEditLine(*intEdit));
    auto load = createLoadEdit(&page, 0, 0, 200);
    load->setInNewton(0.0005);
    auto stress = createStressEdit(&page, 0, 0, 200);
    stress->setInGigaPascal(0.5);
    auto meter = createMeterEdit(&page, 0, 0, 200);
    meter->setInMicroMeter(2500);
    auto area = createAreaEdit(&page, 0, 0, 200);
    area->setInMicroSquareMeter(2e6);
    auto energy = createEnergyEdit(&page, 0, 0, 200);
    energy->setInMicroJoule(3);
    auto speed = createSpeedEdit(&page, 0, 0, 200);
    speed->setInMicroMeterPerSecond(12);
    speed->disable();
    const std::pair<const char*, TUnitEditComp*> rows[] = {
        {"load", load.get()},         {"Young's modulus", stress.get()}, {"thickness", meter.get()},
        {"contact area", area.get()}, {"energy", energy.get()},          {"speed (disabled)", speed.get()}};
    for (const auto& [label, edit] : rows)
        form->addRow(QString::fromUtf8(label), unitEditPanel(*edit));
    floatEdit->setColor(kColorRed);
    page.resize(360, 260);
    page.show();
    QCoreApplication::processEvents();
    // The units follow from the values set above: 0.0005 N is 500 µN, 2e6 µm² is 2 mm² and 2500 µm
    // is 2.5 mm.
    EXPECT_EQ(unitEditCombo(*load)->currentText(), QString::fromUtf8("\u00b5N"));
    EXPECT_EQ(unitEditCombo(*area)->currentText(), QString::fromUtf8("mm\u00b2"));
    EXPECT_EQ(unitEditCombo(*meter)->currentText(), QStringLiteral("mm"));

    const QImage image = grabScreenshot(page, QStringLiteral("number_and_unit_edits"));
    ASSERT_FALSE(image.isNull());
    // Text of labels and edits on the left and right halves, and the red value.
    EXPECT_GT(countPixels(image, isDark, QRect(0, 0, image.width() / 3, image.height())), 100);
    EXPECT_GT(countPixels(image, isDark, QRect(image.width() / 2, 0, image.width() / 2, image.height())),
              100);
    // The threshold is low because only the short friction number is drawn in red.
    EXPECT_GT(countPixels(image, [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }),
              10);
}

TEST(EditWidgets, FocusedEditDestroyedBeforeItsComponent)
{
    auto page = std::make_unique<QWidget>();
    auto edit = createFloatEdit(page.get(), 8, 8, 100, 4);
    Caller caller;
    edit->setCaller(&caller, 1);
    page->show();
    page->activateWindow();
    // The edit is given the focus, so the page is destroyed while its line may still hold it.
    numberEditLine(*edit)->setFocus();
    QCoreApplication::processEvents();
    page.reset(); // the form goes first; the component stays usable
    // The line was a child of the page and went with it; the component must report null, not a
    // stale pointer.
    EXPECT_EQ(numberEditLine(*edit), nullptr);
    EXPECT_DOUBLE_EQ(edit->getValue(), 4.0); // no text: the last good value
    // Setting still works without a widget, since the component keeps the value itself.
    edit->setValue(2);
    EXPECT_DOUBLE_EQ(edit->getValue(), 2.0);
}
