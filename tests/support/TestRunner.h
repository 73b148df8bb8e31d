#pragma once
// The test binaries' shared entry: gtest set-up with a fresh program context
// and the decimal separator of the run for every test.

namespace lamivex::test {

int runAllTests(int& argc, char** argv);

} // namespace lamivex::test
