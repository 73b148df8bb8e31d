#include "app/qt/QuarnisProgram.h"

int main(int argc, char** argv)
{
    return lamivex::runQuarnis(argc, argv);
}
