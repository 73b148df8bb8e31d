// Runs every test once per decimal separator (LAMIVEX_TEST_DECIMAL_SEPARATOR);
// each test starts from a fresh program context.
#include "support/TestRunner.h"

#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

char testSeparator()
{
    const char* env = std::getenv("LAMIVEX_TEST_DECIMAL_SEPARATOR");
    return (env && std::string(env) == ",") ? ',' : '.';
}

class FreshContext : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        lamivex::programContext().reset();
        lamivex::setDecimalSeparator(testSeparator());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { lamivex::programContext().reset(); }
};

} // namespace

int lamivex::test::runAllTests(int& argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
    return RUN_ALL_TESTS();
}
