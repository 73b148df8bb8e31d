/*
 * Clears the shared load values first, so only the given force remains.
 */
#include "LoadCaseSupport.h"

#include "views/fieldplot/AnimationServices.h"

namespace lamivex::test {

void setNormalForceOnly(double aForce)
{
    publicLoadValues() = TFieldLoadData{};
    publicLoadValues().normalForce = aForce;
}

} // namespace lamivex::test
