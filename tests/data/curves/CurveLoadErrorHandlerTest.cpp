/*
 * Checks what a curve load relies on when something goes wrong or no user interface is there.
 * Errors travel over the message bus: the handler publishes a numbered message, ErrorRecorder
 * collects it, and the handler keeps a flag until resetBeforeLoad clears it and announces the
 * reset. The other tests cover the data folder derived from the environment and the answers of the
 * null dialogs.
 */
#include "data/curves/CurveLoadErrorHandler.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/NullCurveDialogs.h"

#include "CurveTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using test::ScopedEnv;

TEST(CurveLoadErrorHandlerTest, ReportsAtOnceAndRemembersUntilReset)
{
    test::ErrorRecorder rec;
    int resets = 0;
    ScopedSubscription sub(messageBus().subscribe<TResetErrorMsg>([&resets](TResetErrorMsg&) { ++resets; }));
    TCurveErrorHandlerSingle h(336);
    EXPECT_FALSE(h.errorWasOccurred());
    h.addError("bad.qvf");
    // The number passed here replaces the handler's own 336 for this message.
    h.addErrorWithNumber(113, "other");
    ASSERT_EQ(rec.numbers(), (std::vector<int>{336, 113}));
    EXPECT_EQ(rec.messages[0].fAddText, "bad.qvf");
    EXPECT_TRUE(rec.messages[0].fInputError);
    EXPECT_TRUE(h.errorWasOccurred());
    h.resetBeforeLoad();
    EXPECT_FALSE(h.errorWasOccurred());
    EXPECT_EQ(resets, 1);

    // The number given to the handler is the one reported.
    rec.messages.clear();
    TCurveErrorHandlerSingle other(412);
    other.addError("x");
    EXPECT_EQ(rec.numbers(), (std::vector<int>{412}));
}

TEST(CurveLoadErrorHandlerTest, DataFolderIsNeverTheFilesystemRoot)
{
    // An absolute XDG_DATA_HOME wins; a relative or empty one is ignored in favour of HOME. A base
    // of "/" or none at all gives an empty string, so callers must handle an empty folder.
    struct Case {
        const char* xdg;
        const char* home;
        std::string want;
    } cases[] = {
        {"/data/share", "/home/u", "/data/share/Orvik/"},
        {"/data/share/", "/home/u", "/data/share/Orvik/"},
        {nullptr, "/home/u", "/home/u/.local/share/Orvik/"},
        {"relative/dir", "/home/u", "/home/u/.local/share/Orvik/"},
        {"", "/home/u", "/home/u/.local/share/Orvik/"},
        {nullptr, nullptr, ""},
        {nullptr, "/", ""},
        {"/", "", ""},
    };
    for (const auto& tc : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", tc.xdg);
        ScopedEnv home("HOME", tc.home);
        TSystemDirAccess dir;
        EXPECT_EQ(dir.getPureApplicationDataDir(), tc.want)
            << (tc.xdg ? tc.xdg : "-") << " " << (tc.home ? tc.home : "-");
    }
}

TEST(CurveLoadErrorHandlerTest, NullDialogsAnswerDefaults)
{
    auto cols = createNullCurveColumns();
    auto dims = createNullCurveDimensions();
    cols->initLoadDepthCurve();
    EXPECT_EQ(cols->getDepthColumn(), 0);
    EXPECT_FALSE(cols->dialogShownAndCancelled());
    EXPECT_EQ(dims->getLoadDimension(), 0);
    EXPECT_FALSE(dims->dialogShownModalAndCancelled());

    auto multi = createNullMultiCurveDlg();
    bool confirmed = false;
    // The null multi-curve dialog confirms at once, so a load goes on with curve 0.
    multi->showPageModal([&confirmed] { confirmed = true; });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(multi->getSelectedCurve(), 0);
    EXPECT_TRUE(multi->getAveragedCurve().values.empty());

    auto edit = createNullEditCurveDialog();
    bool called = false;
    // This one never calls back, and getNewCurve returns null: code waiting for the callback does
    // not run.
    edit->showPageModal([&called] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(edit->getNewCurve(), nullptr);
    EXPECT_EQ(edit->getSelectedEndPosition(), 0);
    EXPECT_TRUE(isCurveFeatureImplemented());
}

} // namespace
} // namespace lamivex
