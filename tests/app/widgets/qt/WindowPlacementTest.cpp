#include "app/widgets/qt/WindowPlacementQt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace lamivex;

namespace {

// A 1366 x 768 desktop whose window manager draws a 20 px title bar and a
// 1 px frame; at (100, 50) of the virtual desktop, as a second screen is:
// the offscreen platform nudges a window whose client touches its origin.
const QRect kFree(100, 50, 1366, 768);
const QMargins kFrame(1, 21, 1, 1);

struct Placement {
    Placement()
    {
        installWindowPlacement({[](const QWidget&) { return kFree; }, [](const QWidget&) { return kFrame; }});
    }
    ~Placement() { uninstallWindowPlacement(); }
};

::testing::AssertionResult framedWithin(const QWidget& aWindow)
{
    const QRect frame = aWindow.geometry().marginsAdded(kFrame);
    if (kFree.contains(frame))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aWindow.objectName().toStdString() << " frame " << frame.x()
                                         << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(WindowPlacement, LargeWindowsOpenWithinTheScreenAndStayThere)
{
    Placement placement;
    QWidget big;
    big.setObjectName("big");
    big.setMinimumSize(1024, 764);
    big.resize(1400, 900);
    big.show();
    settle();
    EXPECT_TRUE(framedWithin(big));
    EXPECT_EQ(big.size(), QSize(1364, 746));
    EXPECT_EQ(big.minimumSize(), QSize(1024, 746));

    // Growing later (a page that opens) keeps it on the screen.
    big.resize(1500, 1000);
    settle();
    EXPECT_TRUE(framedWithin(big));

    // A small window placed by its own code keeps its place.
    QWidget small;
    small.setObjectName("small");
    small.move(300, 200);
    small.resize(300, 200);
    small.show();
    settle();
    EXPECT_EQ(small.pos(), QPoint(300, 200));
}

TEST(WindowPlacement, DialogsOpenCentredOnTheWindowTheyWereOpenedFrom)
{
    Placement placement;
    QWidget owner;
    owner.setGeometry(201, 171, 900, 500);
    owner.show();
    settle();
    const QPoint ownerCentre = owner.geometry().marginsAdded(kFrame).center();

    QDialog dialog(&owner);
    dialog.resize(400, 300);
    dialog.show();
    settle();
    EXPECT_LE((dialog.geometry().marginsAdded(kFrame).center() - ownerCentre).manhattanLength(), 2);

    // A window without parent opened from the active window.
    owner.activateWindow();
    settle();
    QWidget details;
    details.resize(500, 400);
    details.show();
    settle();
    if (QApplication::activeWindow() == &owner || QApplication::activeWindow() == &details) {
        EXPECT_LE((details.geometry().marginsAdded(kFrame).center() - ownerCentre).manhattanLength(), 2);
    }

    // An owner at the screen's corner: the dialog stays on the screen.
    owner.setGeometry(1200, 650, 300, 200);
    settle();
    QDialog second(&owner);
    second.resize(728, 380);
    second.show();
    settle();
    EXPECT_TRUE(framedWithin(second));
}

TEST(WindowPlacement, AWindowOpenedFromAModalWindowIsAboveItAndTakesClicks)
{
    Placement placement;
    QWidget main;
    main.resize(800, 600);
    main.show();
    QDialog modal(&main);
    modal.setModal(true);
    modal.resize(600, 400);
    modal.show();
    settle();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);

    // A window of the main window's, as the shape window of a page is.
    QWidget shape(&main, Qt::Dialog);
    auto* button = new QPushButton("close", &shape);
    bool clicked = false;
    QObject::connect(button, &QPushButton::clicked, [&clicked] { clicked = true; });
    shape.resize(300, 300);
    shape.show();
    settle();
    ASSERT_TRUE(shape.windowHandle());
    EXPECT_EQ(shape.windowHandle()->transientParent(), modal.windowHandle());
    EXPECT_TRUE(modal.windowHandle()->isAncestorOf(shape.windowHandle(), QWindow::IncludeTransients));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(clicked);
}

TEST(WindowPlacement, TheWheelOverAnUnfocusedSettingScrollsTheColumn)
{
    Placement placement;
    QScrollArea column;
    column.resize(200, 200);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* combo = new QComboBox;
    combo->addItems({"rainbow", "color 2", "color 3"});
    auto* spin = new QSpinBox;
    spin->setValue(5);
    layout->addWidget(combo);
    layout->addWidget(spin);
    layout->addSpacing(1000);
    column.setWidget(content);
    column.show();
    settle();
    // The wheel gives them no focus (the window system's wheel would).
    EXPECT_NE(combo->focusPolicy(), Qt::WheelFocus);
    EXPECT_NE(spin->focusPolicy(), Qt::WheelFocus);
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);

    auto wheel = [](QWidget* aTarget) {
        const QPointF at(aTarget->width() / 2.0, aTarget->height() / 2.0);
        QWheelEvent e(at, aTarget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(aTarget, &e);
    };
    for (QWidget* setting : {static_cast<QWidget*>(combo), static_cast<QWidget*>(spin)}) {
        column.verticalScrollBar()->setValue(0);
        setting->clearFocus();
        wheel(setting);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(spin->value(), 5);
        EXPECT_GT(column.verticalScrollBar()->value(), 0);
    }

    // With the focus the setting takes the wheel.
    column.activateWindow();
    combo->setFocus();
    settle();
    if (combo->hasFocus()) {
        wheel(combo);
        EXPECT_EQ(combo->currentIndex(), 1);
    }
}
