/*
 * Checks that editors of a parameter stay in step with its value and refuse what it cannot take,
 * and that a copied formula drives the parameter put in place of the first one. Tests make length
 * parameters through the volatile factory, and values are typed into named editor fields as a user
 * would.
 */
#include <model/VEKIContainer.h>
#include <model/VEKITvrParamFrame.h>
#include <model/VEKITvrRelationFactory.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKTvrManipulator.h>
#include <model/VEKTvrParmServices.h>
#include <support/Session.h>

namespace {

class Parameters : public Session
{
protected:
    static VEKITvrParm_var Length(double value)
    {
        // Called before the factory is asked for, so the dictionary is ready whichever test runs
        // first.
        VEKTvrParmServices::ForceDictionaryInit();
        return VEKParmDictionary::GetVolatileFactory()->CreateLength("Length", value);
    }
    static void Edit(const VEKITvrParamFrame_var& parameter, VEKTvrOptions options, const char* name)
    {
        parameter->CreateEditor(nullptr, MainWindow(), options, name);
    }
};

TEST_F(Parameters, EditorsFollowTheParameterAndUndoWhatItCannotTake)
{
    VEKITvrParm_var length = Length(5);
    // Zero itself is excluded and 100 included, so below 100 is taken, while 0 and 101 are
    // refused.
    length->GetManipulator()->SetRange(0, VEKTvr::Excluded, 100, VEKTvr::Included);
    Edit(length, VEKTvrNoLabel, "Text");
    Edit(length, VEKTvrWithSpinner, "Spinner");

    // The entries build on each other: after 100 is accepted, each refused entry must bring back
    // 100mm. A bare number counts as millimetres, and 1 in becomes 25.4mm.
    constexpr std::pair<const char*, const char*> Entries[] = {
        {"2cm", "20mm"},  {" 1 in ", "25.4mm"}, {"100", "100mm"}, {"0", "100mm"},
        {"101", "100mm"}, {"3deg", "100mm"},    {"nan", "100mm"}, {"", "100mm"}};
    for (const auto& [typed, shown] : Entries) {
        user.Type("Text.Value", typed);
        EXPECT_EQ(user.TextOf("Text.Value"), shown) << typed;
    }
    user.Type("Spinner.Value", 7);
    EXPECT_EQ(user.TextOf("Text.Value"), "7mm");

    length->SetUserAccess(false);
    user.Type("Spinner.Value", 8);
    // The parameter no longer accepts user input, so the field returns to 7 and does not keep the
    // 8.
    EXPECT_EQ(user.TextOf("Spinner.Value"), "7");

    length = nullptr;
    EXPECT_TRUE(user.Type("Spinner.Value", 9)) << "an editor outlives its parameter";
}

TEST_F(Parameters, CopiedFormulaDrivesAnotherParameter)
{
    const VEKITvrParm_var input = Length(3), source = Length(0), target = Length(0);
    const VEKITvrRelationFactory_var factory = part->GetFeatContainer();
    const VEKITvrRelation_var copy = factory->CopyRelation(factory->CreateFormula(source, 2, input));
    // Only the copy is redirected: it computes 2 × 3 = 6 into the target, while the source stays
    // at 0.
    copy->ReplaceParameter(source, target);
    target->SetValuator(copy, true);

    EXPECT_EQ(target->GetRelation()->Evaluate(), S_OK);
    EXPECT_EQ(target->Show(), "6mm");
    EXPECT_EQ(source->Show(), "0mm");
}

} // namespace
