/*
 * Builds the global settings dialog on a TProgramSettings object and checks its pages, its buttons
 * and the help window it opens. Edits on a page go straight into the settings object; cancel
 * brings back the stored values, and OK writes the pages to the ini file. The dialog also reacts
 * to the settings object, which can add a page or ask for a page to be selected. The application
 * and the directory access are global, so the tests that set them put them back at their end.
 */
#include "app/project/qt/GlobalSettingsDialog.h"

#include "app/application/OrvikApplication.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/qt/HelpWindow.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace lamivex {
namespace {

TEST(SettingsDialog, ThisBuildHidesTheTabsOfAbsentFeatures)
{
    // The viewer application is installed before the dialog is built, since it decides which pages
    // and choices are offered.
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(nullptr));
    TProgramSettings settings;
    TGlobalSettingsDialog dialog(settings);
    QStringList visible;
    // Hidden pages stay in the tab widget and keep their index, so the loop has to ask for the
    // visibility of each tab instead of relying on the count.
    for (int i = 0; i < dialog.tabs()->count(); ++i)
        if (dialog.tabs()->isTabVisible(i))
            visible << dialog.tabs()->tabText(i);
    EXPECT_EQ(visible, (QStringList{"general", "messages", "3D graph", "2D graph"}));

    // The viewer shows the general choices it does not offer disabled; the
    // number of recent projects stays editable.
    QWidget* general = dialog.tabs()->widget(0);
    std::map<QString, bool> enabled;
    // Only the outer boxes are collected; a box placed directly in another group box is skipped.
    // isEnabled also reports a box as disabled when one of its parents is.
    for (auto* box : general->findChildren<QGroupBox*>())
        if (box->parentWidget() && !qobject_cast<QGroupBox*>(box->parentWidget()))
            enabled[box->title()] = box->isEnabled();
    const std::map<QString, bool> expected = {{"on startup", false},
                                              {"on exit", false},
                                              {"automation", true},
                                              {"on automatic run", false},
                                              {"process priority", false},
                                              {"on using imported data", false},
                                              {"on automatic modules", false},
                                              {"recently used projects", true}};
    EXPECT_EQ(enabled, expected);
    ASSERT_NE(general->findChild<QSpinBox*>(), nullptr);
    EXPECT_TRUE(general->findChild<QSpinBox*>()->isEnabled());
    setApplication(nullptr);
}

TEST(SettingsDialog, PageOrderOkCancelAndScreenshots)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "settings.ini", "[sys]\r\nlast_used_projects=11\r\n");
    TProgramSettings settings;
    // Store and reload come before the dialog, so that the page starts with the 11 from the file.
    settings.setStore(createSettingsIniFile((dir / "settings.ini").string()));
    settings.reload();
    TGlobalSettingsDialog dialog(settings);
    // These settings are added after the dialog was built. Their page still has to appear, as the
    // last tab.
    settings.addSettings(std::make_shared<TViewSettingsLogic>());

    QStringList captions;
    for (int i = 0; i < dialog.tabs()->count(); ++i)
        captions << dialog.tabs()->tabText(i);
    EXPECT_EQ(captions, (QStringList{"general", "messages", "calculation", "3D graph", "2D graph",
                                     "customer defined values", "Young's modulus fit", "error estimates",
                                     "result views"}));

    // The names are matched to the tabs by position. A new page needs its name at the same place
    // in this list, or the pictures are filed under the wrong names.
    const char* shots[] = {"settings_general", "settings_messages",      "settings_calculation",
                           "settings_graph3d", "settings_graph2d",       "settings_custdef",
                           "settings_emodfit", "settings_errorestimate", "settings_views"};
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        dialog.tabs()->setCurrentIndex(i);
        const QImage img = test::grabScreenshot(dialog, shots[i]);
        EXPECT_GT(test::distinctColours(img), 3) << shots[i];
    }

    // An edit on the page, thrown away by cancel.
    dialog.tabs()->setCurrentIndex(0);
    auto* spin = dialog.tabs()->widget(0)->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 11);
    spin->setValue(4);
    // The edit reaches the settings object at once, before any button is pressed. Cancel therefore
    // has to undo it: the value goes from 4 back to 11, both in the settings and in the spin box.
    EXPECT_EQ(settings.general->getMaximumProjects(), 4);
    dialog.pressCancel();
    EXPECT_EQ(settings.general->getMaximumProjects(), 11);
    EXPECT_EQ(spin->value(), 11);

    // OK writes every page.
    spin->setValue(5);
    dialog.pressOk();
    const std::string file = test::readFileBytes(dir / "settings.ini");
    // Only the number of recent projects was edited, yet the sections of the other pages must be
    // in the file too.
    for (const char* s :
         {"last_used_projects=5", "[messages]", "[graph3d]", "[graph2d]", "[calculationsettings]",
          "[fCustDefValues]", "[emodfit]", "[error_estimate_setting]", "[viewsettings]"})
        EXPECT_NE(file.find(s), std::string::npos) << s;

    dialog.selectTab("3D graph");
    EXPECT_EQ(dialog.tabs()->currentIndex(), 3);
    // The request goes to the settings object and not to the dialog, which follows it and switches
    // to the calculation page at index 2.
    settings.selectCalculationSettings();
    EXPECT_EQ(dialog.tabs()->currentIndex(), 2);
}

// The customer-defined values' help button shows the page beside the
// program in the help window and closes it again; a window closed by itself
// or with the dialog gives the button back its first caption.
TEST(SettingsDialog, TheHelpButtonOpensAndClosesTheHelpPage)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir / "help");
    test::writeFileBytes(dir / "help" / "custdefvalues.html", "<p>formula tokens: youngsmodulus</p>");
    // The program path lies directly in the temporary folder, so the help page written above is
    // the one beside the program.
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", (dir / "quarnis").string());
    TProgramSettings settings;
    TGlobalSettingsDialog dialog(settings);
    dialog.selectTab("customer defined values");
    auto* button = dialog.findChild<QPushButton*>("HelpButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "open help");
    // The help window is created by the first click; until then the dialog answers null.
    EXPECT_EQ(dialog.helpWindow(), nullptr);

    button->click();
    THTMLViewForm* help = dialog.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Customer Defined Values Help");
    EXPECT_TRUE(help->browser()->toPlainText().contains("youngsmodulus"));
    EXPECT_EQ(button->text(), "close help");
    button->click();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(button->text(), "open help");

    button->click();
    // The window is closed here without the button, as a user would do from its title bar, and the
    // caption has to follow.
    help->close();
    EXPECT_EQ(button->text(), "open help");
    button->click();
    dialog.pressCancel();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(button->text(), "open help");
    // Closing only hides the window. The dialog keeps the same object, which is why the pointer
    // taken after the first click can be used up to here.
    EXPECT_EQ(dialog.helpWindow(), help);
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", "");
}

// The help window stands beside the settings dialog, on the side with more
// room, and inside the screen of 1366 x 768.
TEST(SettingsDialog, TheHelpWindowIsPlacedBesideTheDialogWithinTheScreen)
{
    const QRect screen(0, 0, 1366, 768);
    struct Case {
        QRect owner;
        QRect placed;
    };
    // The wanted size is 640 x 480 and the width may shrink to 360. On the left the window starts
    // at 766 - 640 = 126. The centred dialog leaves 183 on either side, less than 360, so the
    // window takes the smallest width and is pushed to 1366 - 360 = 1006, over the dialog. Low on
    // the screen it moves up to 768 - 480 = 288.
    const Case cases[] = {
        {QRect(0, 0, 600, 500), QRect(600, 0, 640, 480)},       // room on the right
        {QRect(766, 100, 600, 500), QRect(126, 100, 640, 480)}, // room on the left
        {QRect(183, 34, 1000, 700), QRect(1006, 34, 360, 480)}, // the centred dialog
        {QRect(0, 0, 1366, 768), QRect(1006, 0, 360, 480)},     // no room at all
        {QRect(100, 600, 400, 300), QRect(500, 288, 640, 480)}, // low on the screen
    };
    for (const Case& c : cases) {
        const QRect placed = besideWindow(c.owner, QSize(640, 480), 360, screen);
        EXPECT_EQ(placed, c.placed) << c.owner.x() << "," << c.owner.y();
        EXPECT_TRUE(screen.contains(placed));
    }
}

} // namespace
} // namespace lamivex
