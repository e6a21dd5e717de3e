#pragma once

#include "common/algo/fuzzy_terms.h"

namespace Kavo::Common::FL {

/// `Rule::If(heat->Is(high).And(wind->IsNot(strong))).Then(fan->Is(fast))`
struct Rule {
    static Rule If(FL::Premise condList) { return {std::move(condList)}; }
    static Rule If(Condition cond) { return {{std::move(cond)}}; }
    /// Throws for an empty condition.
    Rule Then(Condition cond) const;

    bool IsValid() const;

    FL::Premise Premise;
    Condition Conclusion;
};

using RuleCollection = std::vector<Rule>;

/// The inputs' crisp values by their variables' names, in any letter case.
using Inputs = std::vector<std::pair<std::string, double>>;

/// Both inferences throw for an invalid rule, a missing input, or a concluded term that its variable lacks.
class FuzzyEngine {
public:
    void AddRules(std::initializer_list<Rule> rules) { _rules.insert(_rules.end(), rules); }

    /// Gives each concluded term the strength of its strongest rule, and returns the centroid of those terms,
    /// each cut off at its strength. 0 when no rule holds at all.
    double Defuzzify(const Inputs& input);
    /// The term that the strongest rule concludes, the earliest of equals. Null without rules.
    Term Choice(const Inputs& input);

private:
    void begin(const Inputs& input);
    static double Evaluate(const Premise& premise);

    RuleCollection _rules;
};

} // namespace Kavo::Common::FL
