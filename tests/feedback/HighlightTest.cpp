/*
 * Highlights one face of a box through a path from its feature, with the face given in two forms,
 * and checks that exactly one drawn face is lit.
 */
#include <scene/VEKHSO.h>
#include <support/Drawing.h>
#include <support/Session.h>

namespace {

using Highlight = Session;

TEST_F(Highlight, AFaceOfAFeatureStandsOutAloneWhetherPickedOrFeaturized)
{
    const auto box = build.Box();
    const VEKBaseUnknown_var faces[] = {PartBuilder::Access(box, 2), PartBuilder::BRep(box, 2)};
    for (const VEKBaseUnknown_var& face : faces) {
        // Otherwise the first turn's face would stay lit and could hide a failure of the second.
        editor->GetHSO()->Empty();
        editor->GetHSO()->AddElement(PartBuilder::PathOf(box, face).Get());
        EXPECT_EQ(std::ranges::count(ShapesIn(*viewer, VEKDrawnShape::Face), true, &VEKDrawnShape::highlighted), 1);
    }
}

} // namespace
