#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Rule-based fuzzy inference. Terms and variables are shared between rules, and hold the last results.
namespace Kavo::Common::FL {

enum class Operator { And, Is, IsNot, Or };

/// A term, such as "hot": how far a value belongs to it, from 0 to 1.
class MembershipFunction {
public:
    explicit MembershipFunction(std::string name) : _name(std::move(name)) {}
    virtual ~MembershipFunction() = default;

    const std::string& Name() const { return _name; }
    /// The strength that inference gave this term. Setting it only raises it.
    double PremiseModifier() const { return _premiseModifier; }
    void setPremiseModifier(double strength) { _premiseModifier = std::max(_premiseModifier, strength); }

    virtual double Fuzzify(double v) const = 0;
    virtual double Max() const = 0;
    virtual double Min() const = 0;

private:
    friend class FuzzyEngine;
    std::string _name;
    double _premiseModifier = 0;
};

using Term = std::shared_ptr<MembershipFunction>;

/// Rises from a to b, stays at 1 until c and falls until d.
class TrapezoidMembershipFunction : public MembershipFunction {
public:
    TrapezoidMembershipFunction(std::string name, double a, double b, double c, double d)
        : MembershipFunction(std::move(name)), _a(a), _b(b), _c(c), _d(d) {}

    double Fuzzify(double v) const override;
    double Max() const override { return _d; }
    double Min() const override { return _a; }

private:
    double _a, _b, _c, _d;
};

class TriangleMembershipFunction : public TrapezoidMembershipFunction {
public:
    TriangleMembershipFunction(std::string name, double a, double b, double c)
        : TrapezoidMembershipFunction(std::move(name), a, b, b, c) {}
};

class LinguisticVariable;
struct Premise;

/// "The variable is, or is not, this term."
struct Condition {
    Premise And(Condition cond) const;
    Premise Or(Condition cond) const;
    bool IsValid() const { return Variable && MembershipFunction; }

    std::shared_ptr<LinguisticVariable> Variable;
    FL::Operator Operator = FL::Operator::Is;
    Term MembershipFunction;
    /// How it joins the conditions before it; none for the first.
    std::optional<FL::Operator> Conjunction;
};

/// Conditions, read from left to right without precedence.
struct Premise : std::vector<Condition> {
    using vector::vector;
    Premise And(Condition cond) const;
};

/// Make it with `std::make_shared`: its conditions share it.
class LinguisticVariable : public std::enable_shared_from_this<LinguisticVariable> {
public:
    explicit LinguisticVariable(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Term>& MembershipFunctions() const { return _terms; }
    void AddMembershipFunction(std::initializer_list<Term> terms) { _terms.insert(_terms.end(), terms); }

    /// Both throw without a term.
    Condition Is(Term func) { return condition(Operator::Is, std::move(func)); }
    Condition IsNot(Term func) { return condition(Operator::IsNot, std::move(func)); }

    double InputValue = 0;

private:
    Condition condition(Operator ope, Term func);

    std::string _name;
    std::vector<Term> _terms;
};

struct Extensions {
    /// Throws without an action.
    template <class Sequence>
    static void ForEach(const Sequence& source,
                        const std::function<void(const typename Sequence::value_type&)>& action) {
        if (!action)
            throw std::invalid_argument("action");
        std::ranges::for_each(source, action);
    }
};

} // namespace Kavo::Common::FL
