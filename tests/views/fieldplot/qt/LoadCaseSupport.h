#pragma once
// The current load case for the page tests, set without the animation
// services header (its field listener classes clash with the application
// services the project loader tests include).

namespace lamivex::test {

// All five load values 0 except the normal force.
void setNormalForceOnly(double aForce);

} // namespace lamivex::test
