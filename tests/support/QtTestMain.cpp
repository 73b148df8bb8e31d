// Entry of the test binaries of the qt/ folders: one QApplication for all
// tests (offscreen unless QT_QPA_PLATFORM says otherwise).
#include "support/TestRunner.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return lamivex::test::runAllTests(argc, argv);
}
