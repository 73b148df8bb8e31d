// Runs every test once per decimal separator (LAMIVEX_TEST_DECIMAL_SEPARATOR);
// each test starts from a fresh program context.
#include "support/TestRunner.h"

#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define LAMIVEX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAMIVEX_LEAK_CHECK 1
#endif
#endif
#if defined(LAMIVEX_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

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

#if defined(LAMIVEX_LEAK_CHECK)
} // namespace

// System libraries that keep what they allocate until the process ends: the
// font cache and the D-Bus connection.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

// The runtime's __tls_get_addr hook can take a heap block for a dynamic TLS
// block with an old glibc header and hand the leak check's tracer a bogus
// range, which crashes it. Without the hook, dynamic TLS blocks are still
// scanned as heap blocks reached through the thread's vector.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

namespace {

bool leakCheckOff()
{
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS"}) {
        const char* env = std::getenv(name);
        if (env && std::string(env).find("detect_leaks=0") != std::string::npos)
            return true;
    }
    return false;
}

// The leak check runs once the tests are done, while every thread and
// library of the run is still in place (an OpenGL driver is unloaded before
// the check at exit, and what it holds would show as leaks without a name).
// A leak ends the run with the sanitizer's report; the line below says the
// check ran to its end.
void checkLeaksNow()
{
    if (leakCheckOff())
        return;
    __lsan_do_leak_check();
    std::fflush(stderr);
    std::printf("LeakSanitizer: the leak check ran to its end, no leaks\n");
    std::fflush(stdout);
}
#endif

} // namespace

int lamivex::test::runAllTests(int& argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
    const int result = RUN_ALL_TESTS();
#if defined(LAMIVEX_LEAK_CHECK)
    checkLeaksNow();
#endif
    return result;
}
