/*
 * Turns crisp inputs into a conclusion by fuzzy rules. Both inferences first run begin, which
 * checks the rules, zeroes the concluded terms' strengths and copies the inputs into the variables
 * that Evaluate then reads. Defuzzify stores strengths in the concluded terms, where centroid
 * finds them, while Choice just compares them. Engines that share terms or variables overwrite
 * each other's values, so their runs must not overlap.
 */
#include "common/algo/fuzzy_engine.h"

#include <algorithm>
#include <stdexcept>

namespace Kavo::Common::FL {

namespace {

template <class Range, class Test>
auto& firstMatch(Range& range, Test test) {
    const auto found = std::ranges::find_if(range, test);
    if (found == range.end())
        throw std::out_of_range("no element matches");
    return *found;
}

bool equalInAnyCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The conclusion's term as its variable holds it.
const Term& concludedTerm(const Rule& rule) {
    // The rule may hold another object of the same name, so strengths go to the variable's own
    // term, the first with that name.
    const std::string& name = rule.Conclusion.MembershipFunction->Name();
    return firstMatch(rule.Conclusion.Variable->MembershipFunctions(),
                      [&](const Term& term) { return term->Name() == name; });
}

double centroid(const std::vector<Term>& terms) {
    if (terms.empty())
        return 0;
    constexpr int kSlices = 2000;
    const double low = std::ranges::min(terms, {}, &MembershipFunction::Min)->Min();
    const double high = std::ranges::max(terms, {}, &MembershipFunction::Max)->Max();
    double area = 0;
    double moment = 0;
    for (int slice = 0; slice < kSlices; ++slice) {
        // Samples the middle of each slice: from 0 to 10, the first x is 0.0025.
        const double x = low + (high - low) * (slice + 0.5) / kSlices;
        double height = 0;
        // The highest cut-off term counts, so area where terms overlap is not added twice.
        for (const Term& term : terms)
            height = std::max(height, std::min(term->Fuzzify(x), term->PremiseModifier()));
        area += height;
        moment += height * x;
    }
    if (area > 0)
        return moment / area;

    // Terms of no width have no area, so they count as weights at their points.
    for (const Term& term : terms) {
        // Points 0 and 10 with strengths 0.25 and 0.75 give 7.5. Defuzzify passes terms with
        // strengths above 0, so the divisor is not 0.
        area += term->PremiseModifier();
        moment += term->PremiseModifier() * (term->Min() + term->Max()) / 2;
    }
    return moment / area;
}

} // namespace

Rule Rule::Then(Condition cond) const {
    if (!cond.IsValid())
        throw std::invalid_argument("cond");
    return {Premise, std::move(cond)};
}

bool Rule::IsValid() const {
    return !Premise.empty() && std::ranges::all_of(Premise, &Condition::IsValid) && Conclusion.IsValid();
}

void FuzzyEngine::begin(const Inputs& input) {
    if (!std::ranges::all_of(_rules, &Rule::IsValid))
        throw std::logic_error("is valid");
    // setPremiseModifier can't lower a strength, so the last run's has to be cleared directly.
    for (const Rule& rule : _rules)
        rule.Conclusion.MembershipFunction->_premiseModifier = concludedTerm(rule)->_premiseModifier = 0;
    for (const Rule& rule : _rules) {
        for (const Condition& condition : rule.Premise) {
            LinguisticVariable& variable = *condition.Variable;
            variable.InputValue = firstMatch(input, [&](const auto& entry) {
                                      return equalInAnyCase(entry.first, variable.Name());
                                  }).second;
        }
    }
}

// Folds from left to right: 0.9 Or 0.2 And 0.5 gives 0.9, then 0.5.
double FuzzyEngine::Evaluate(const Premise& premise) {
    double result = 0;
    for (const Condition& condition : premise) {
        const double membership = condition.MembershipFunction->Fuzzify(condition.Variable->InputValue);
        const double degree = condition.Operator == Operator::IsNot ? 1 - membership : membership;
        if (&condition == &premise.front())
            result = degree;
        else if (condition.Conjunction == Operator::Or)
            result = std::max(result, degree);
        else if (condition.Conjunction == Operator::And)
            result = std::min(result, degree);
    }
    return result;
}

double FuzzyEngine::Defuzzify(const Inputs& input) {
    begin(input);
    std::vector<Term> concluded;
    for (const Rule& rule : _rules) {
        const Term& term = concludedTerm(rule);
        const double strength = Evaluate(rule.Premise);
        // A strength still at 0 means that no earlier rule has listed this term, so the test must
        // come before setPremiseModifier.
        if (strength > 0 && term->PremiseModifier() == 0)
            concluded.push_back(term);
        term->setPremiseModifier(strength);
    }
    return centroid(concluded);
}

Term FuzzyEngine::Choice(const Inputs& input) {
    begin(input);
    // A strength of 0 can win too: if no rule holds, this is the first rule's term.
    const auto strongest =
        std::ranges::max_element(_rules, {}, [](const Rule& rule) { return Evaluate(rule.Premise); });
    return strongest == _rules.end() ? nullptr : concludedTerm(*strongest);
}

} // namespace Kavo::Common::FL
