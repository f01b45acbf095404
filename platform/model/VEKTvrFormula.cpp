/*
 * Provides the relation that sets one parameter to a factor times another, and the factory that
 * makes and copies such relations. A formula does nothing by itself until Evaluate is called.
 */
#include <foundation/VEKDictionary.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmPublisher.h>
#include <model/VEKITvrRelationExp.h>
#include <model/VEKITvrRelationFactory.h>

namespace {

class Formula final : public VEKITvrRelationExp
{
public:
    Formula(VEKITvrParm* output, double factor, VEKITvrParm* input) : _output(output), _factor(factor), _input(input) {}

    HRESULT Evaluate() override
    {
        // The ends are held weakly, so either may be gone by now; the output is then left as it
        // is.
        const VEKIParmAsStored_var output = _output.Get();
        const VEKIParmAsStored_var input = _input.Get();
        if (!output || !input)
            return E_FAIL;
        // Works on stored values: factor 2 and an input of 3 give 6.
        output->SetValue(_factor * input->GetValue());
        return S_OK;
    }

    void ReplaceParameter(const VEKITvrParm_var& old, const VEKITvrParm_var& replacement) override
    {
        // Both ends are compared, so a parameter that stands at both is replaced at both.
        for (VEKWeak<VEKITvrParm>* parameter : {&_output, &_input})
            if (old == parameter->Get())
                *parameter = replacement.Get();
    }

private:
    VEKWeak<VEKITvrParm> _output;
    double _factor;
    VEKWeak<VEKITvrParm> _input;
};

class RelationFactory final : public VEKExtension<VEKITvrRelationFactory>
{
    VEKITvrRelation_var CreateFormula(const VEKITvrParm_var& output, double factor,
                                      const VEKITvrParm_var& input) override
    {
        return VEKMake<Formula>(output.Get(), factor, input.Get());
    }

    VEKITvrRelation_var CopyRelation(const VEKITvrRelation_var& source) override
    {
        const auto* formula = dynamic_cast<const Formula*>(source.GetImpl());
        // The copy refers to the same two parameters as its source until ReplaceParameter is
        // called on it.
        return formula ? VEKMake<Formula>(*formula) : nullptr;
    }
};

} // namespace

VEK_EXTEND(RelationFactory, "VEKIContainer");
VEK_EXTEND(VEKExtension<VEKIParmPublisher>, "MechanicalPart");
