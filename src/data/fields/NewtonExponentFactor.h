#pragma once
// The program-wide Newton exponent factor: the power of ten that the
// calculation page derives from the normal force, 1 until it is set. Every
// read of a result-field value applies it (1 and 0 mean "unchanged").

namespace lamivex {

struct NewtonExponentFactorState {
    NewtonExponentFactorState();
    ~NewtonExponentFactorState();
    NewtonExponentFactorState(const NewtonExponentFactorState&) = delete;
    NewtonExponentFactorState& operator=(const NewtonExponentFactorState&) = delete;

    double factor = 1.0;
};

double getNewtonExponentFactor();
void setNewtonExponentFactor(double aFactor);

} // namespace lamivex
