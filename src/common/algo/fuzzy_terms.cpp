/*
 * Builds premises by appending checked conditions to copies, and grades a value against a
 * trapezoid.
 */
#include "common/algo/fuzzy_terms.h"

#include <stdexcept>

namespace Kavo::Common::FL {

namespace {

Premise joined(Premise premise, Operator conjunction, Condition cond) {
    if (!cond.IsValid())
        throw std::invalid_argument("cond");
    // The conjunction is stored with the right-hand condition, which is where Evaluate looks for
    // it.
    cond.Conjunction = conjunction;
    premise.push_back(std::move(cond));
    return premise;
}

} // namespace

// With corners 0, 10, 20 and 40, both 5 and 30 give 0.5. Where a equals b, or c equals d, that
// slope's range is empty, so nothing is divided by 0.
double TrapezoidMembershipFunction::Fuzzify(double v) const {
    if (_a <= v && v < _b)
        return (v - _a) / (_b - _a);
    if (_b <= v && v <= _c)
        return 1;
    if (_c < v && v <= _d)
        return (_d - v) / (_d - _c);
    return 0;
}

Premise Condition::And(Condition cond) const {
    return joined({*this}, Operator::And, std::move(cond));
}

Premise Condition::Or(Condition cond) const {
    return joined({*this}, Operator::Or, std::move(cond));
}

Premise Premise::And(Condition cond) const {
    return joined(*this, Operator::And, std::move(cond));
}

Condition LinguisticVariable::condition(Operator ope, Term func) {
    if (!func)
        throw std::invalid_argument("func");
    return {shared_from_this(), ope, std::move(func)};
}

} // namespace Kavo::Common::FL
