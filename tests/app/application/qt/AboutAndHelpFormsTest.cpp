// The about window, the bug-report dialog, the help window, mail links and
// language texts on Qt controls.
#include "app/application/qt/AboutWindow.h"
#include "app/application/qt/ReportBugDialog.h"
#include "app/services/qt/HelpWindow.h"
#include "app/services/qt/LanguageBinding.h"
#include "app/widgets/qt/ShellLinks.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace lamivex;

TEST(MailLink, EveryValueDecodesBackUnchanged)
{
    // Holds the characters that would break a mail link if left as they are: # starts the
    // fragment, & and = split the items, a bare % starts an escape; the characters beyond ASCII
    // need UTF-8.
    const QString subject = QString::fromUtf8("Bug #12: 100% wrong? a&b=c + d – Größe");
    // The %0A here is plain text. It must come back as three characters and not as a second line
    // break, which works only if the % itself is encoded.
    const QString body = QString::fromUtf8("line 1\nline 2 & more # ? %0A €");
    const QUrl url = composeMailUrl("support@lamivex.example", subject, body, {"a@x.example", "b@y.example"});
    const QString text = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(text.startsWith("mailto:support@lamivex.example?subject=")) << text.toStdString();
    // Reserved characters of the values appear only encoded.
    const QString query = text.mid(text.indexOf('?') + 1);
    for (QChar c : {QChar('#'), QChar(' '), QChar('+'), QChar('?')})
        EXPECT_FALSE(query.contains(c)) << QString(c).toStdString();
    // Four items need three separators. Subject and body each hold an & of their own, and one left
    // unencoded would raise the count.
    EXPECT_EQ(query.count('&'), 3); // subject, two cc, body
    EXPECT_LT(query.indexOf("cc=a%40x.example"), query.indexOf("cc=b%40y.example"));
    EXPECT_LT(query.indexOf("cc=b%40y.example"), query.indexOf("body="));

    // Parsed anew from the encoded text, so the round trip covers what a mail program would
    // receive, not values kept in the first URL object.
    const QUrlQuery back(QUrl(text, QUrl::StrictMode));
    EXPECT_EQ(back.queryItemValue("subject", QUrl::FullyDecoded), subject);
    EXPECT_EQ(back.queryItemValue("body", QUrl::FullyDecoded), body);
    EXPECT_EQ(back.allQueryItemValues("cc", QUrl::FullyDecoded), (QStringList{"a@x.example", "b@y.example"}));
}

TEST(ShellLinks, MissingDocumentsAndUnknownSchemesAreNotOpened)
{
    EXPECT_FALSE(openFileOrUrl("/no/such/folder/manual.pdf"));
    EXPECT_FALSE(openFileOrUrl("javascript:alert(1)"));
    EXPECT_FALSE(openFileOrUrl(""));
}

TEST(LanguageBinding, TextsReachLabelsGroupBoxesAndWindows)
{
    QWidget window;
    QLabel label("designed", &window);
    QGroupBox group("designed", &window);
    QObject plain;
    auto form = std::make_shared<TQtLanguageForm>();
    form->registerControl(&window, 19);
    form->registerControl(&label, 152);
    form->registerControl(&group, 501);
    // Registering an object without text or title is allowed: the language change passes over it,
    // and only its setLanguageText answers false.
    form->registerControl(&plain, 200);
    addLanguageForm(form);
    getLanguageContainer().changeLanguage(0);
    EXPECT_EQ(window.windowTitle(), "program information");
    EXPECT_EQ(label.text(), "E:");
    EXPECT_EQ(group.title(), "material options");
    auto targets = form->getLanguageTargets();
    // Index 3 is plain, because the targets come in the order of registration.
    EXPECT_FALSE(targets[3].first->setLanguageText("x")); // neither text nor title
}

TEST(AboutWindow, FilledTextsAndScreenshot)
{
    TAboutWindow about("Quarnis", "Quarnis 0.1 viewer edition");
    about.fillAboutWindow();
    about.resize(450, 419);
    const QImage shot = test::grabScreenshot(about, "about_window");
    EXPECT_EQ(about.windowTitle(), "program information");
    QStringList texts;
    for (QLabel* l : about.findChildren<QLabel*>())
        texts << l->text();
    const QString all = texts.join("\n");
    EXPECT_TRUE(all.contains("Quarnis 0.1 viewer edition"));
    // The window is given no year, so the pattern takes any four digits after 2005 instead of a
    // fixed year.
    EXPECT_TRUE(all.contains(QRegularExpression("\\(c\\) 2005-\\d{4} Orvik")));
    EXPECT_TRUE(all.contains("freeware-components used by Quarnis:"));
    EXPECT_TRUE(all.contains("QCustomPlot"));
    EXPECT_TRUE(all.contains("mailto:info@lamivex.example?subject=Quarnis%200.1%20viewer%20edition"));
    // isVisibleTo asks whether the panel would show together with the window, so the answer does
    // not depend on the window being on screen.
    EXPECT_TRUE(about.creditPanel()->isVisibleTo(&about));
    // Sky-blue window around two cream panels.
    EXPECT_GT(test::colourShare(shot, QColor(166, 202, 240)), 0.03);
    EXPECT_GT(test::colourShare(shot, QColor(255, 251, 240)), 0.4);
}

TEST(ReportBugDialog, BlankDescriptionStaysOpenThenConfirmedReport)
{
    TReportBugDialog dialog;
    TReportBugWindow window(&dialog, "lamvxo.ini");
    const int strelvo = window.getModuleIndex("Strelvo");
    const int settings = window.getModuleIndex("settings");
    window.addComponent(strelvo, "material page");
    window.addComponent(strelvo, "load page");
    window.addComponent(settings, "general options");
    EXPECT_EQ(window.getModuleIndex("strelvo"), strelvo);
    EXPECT_EQ(dialog.moduleBox()->count(), 2);
    EXPECT_EQ(dialog.componentBox()->count(), 2);
    // The row of the module box equals the module index, and choosing a module swaps the component
    // list: Strelvo has two components, settings one. Strelvo is chosen again afterwards, so that
    // row 1 means "load page" later.
    dialog.moduleBox()->setCurrentIndex(settings);
    EXPECT_EQ(dialog.componentBox()->currentText(), "general options");
    dialog.moduleBox()->setCurrentIndex(strelvo);

    std::vector<int> errors;
    // The handler writes into a local vector, so the subscription has to end with this test;
    // ScopedSubscription takes care of that.
    ScopedSubscription sub(
        messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { errors.push_back(m.fNumber); }));
    bool confirmed = true;
    // The modal call below blocks until the dialog closes. The timer is set before it and fires
    // inside the dialog's event loop, where the test can type and click.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.descriptionEdit()->setPlainText("   \n  ");
        // A description of blanks raises error 100 and keeps the dialog open. The second click,
        // with a real description, closes it, so errors holds one number in the end.
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()); // still open
        test::grabScreenshot(dialog, "report_bug_dialog");
        dialog.descriptionEdit()->setPlainText("The load page crashes on a curve with 0 points.");
        dialog.componentBox()->setCurrentIndex(1);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    confirmed = window.sendReportAfterWindowWasShown();
    EXPECT_EQ(errors, std::vector<int>{100});
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(window.getSelectedModule(), "Strelvo");
    EXPECT_EQ(window.getSelectedComponent(), "load page");
    EXPECT_EQ(window.getDescription(), "The load page crashes on a curve with 0 points.");

    // Cancel: no report.
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_FALSE(window.sendReportAfterWindowWasShown());
}

namespace {
struct RecordingCaller : IHelpFormCaller {
    int closed = 0;
    void helpWindowClosed() override { ++closed; }
    std::string getHelpFileName() override { return std::string(); }
};
} // namespace

TEST(HelpWindow, ShowsThePageOrSaysItIsMissingAndTellsTheCaller)
{
    test::TempDir dir;
    RecordingCaller caller;
    {
        // A missing page does not stop the form: it opens with a notice, has no shown page, and
        // still tells its caller once when closed.
        THTMLViewForm missing(QString::fromStdString(dir.path().string()));
        missing.setCaller(&caller);
        missing.show();
        EXPECT_TRUE(missing.shownPage().isEmpty());
        EXPECT_TRUE(missing.browser()->toPlainText().contains("not installed"));
        missing.close();
        EXPECT_EQ(caller.closed, 1);
    }
    std::filesystem::create_directories(dir.path() / "help");
    test::writeFileBytes(dir.path() / "help" / "custdefvalues.html",
                         "<html><body><h2>Customer defined values</h2><p>Values such as <b>E_eff</b> are "
                         "formulas in a and h.</p></body></html>");
    THTMLViewForm form(QString::fromStdString(dir.path().string()));
    form.resize(480, 320);
    form.show();
    EXPECT_TRUE(form.shownPage().endsWith("help/custdefvalues.html"));
    EXPECT_TRUE(form.browser()->toPlainText().contains("Customer defined values"));
    const QImage shot = test::grabScreenshot(form, "help_window");
    EXPECT_GT(test::distinctColours(shot), 2);
}
