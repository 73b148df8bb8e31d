// Entry of the toolkit-free test binaries.
#include "support/TestRunner.h"

int main(int argc, char** argv)
{
    return lamivex::test::runAllTests(argc, argv);
}
