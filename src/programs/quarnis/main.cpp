#include "app/startup/qt/QuarnisProgram.h"
#include "programs/quarnis/pages/QuarnisPages.h"

int main(int argc, char** argv)
{
    return lamivex::runQuarnis(argc, argv, {}, lamivex::composeQuarnisPages);
}
