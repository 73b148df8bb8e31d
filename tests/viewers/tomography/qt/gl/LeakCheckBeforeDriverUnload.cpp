// Under the leak sanitizer the leak check runs once the tests are done,
// while the OpenGL driver is still loaded: at exit the driver is unloaded
// first, and what it still holds would then show as leaks without a name.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckBeforeDriverUnload : public ::testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

const auto* const kLeakCheck = ::testing::AddGlobalTestEnvironment(new LeakCheckBeforeDriverUnload);

} // namespace
#endif
