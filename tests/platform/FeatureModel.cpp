/*
 * Checks the part's feature model: updates along links, list attributes, marks that roll changes
 * back, ordered sets, features on cells of other features, and closing the document. The fixture
 * starts from two points and the line between them, so a change to the end point spreads through
 * the line to whatever is built on it. Tests change results or links directly, then update the
 * part or roll back, and compare links, names and stamps. The tests at the end run in a session
 * with a viewer and check picking and temporary display properties.
 */
#include <model/VEKIDescendants.h>
#include <model/VEKISpecScan.h>
#include <model/VEKIUpdateError.h>
#include <model/VEKModelMark.h>
#include <scene/VEKCSO.h>
#include <scene/VEKRecordingRender.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKPartDocument.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejExternalServices.h>
#include <support/Session.h>
#include <topology/VEKBody.h>
#include <topology/VEKPoint.h>

using testing::ElementsAre;
using Feature = VEKISpecObject_var;
using Services = VEKPyvUtilitiesServices;

namespace {

void SetResult(const Feature& feature, const VEKRef<VEKBody>& body)
{
    VEKKvo3DGeometricalElement::SetResult(*VEKSpecObject::Of(feature), body);
}

double EndOf(const Feature& line)
{
    // Cells of dimension 0 are the vertices, and position 2 is the line's end: once the end point
    // is moved to x = 20, this gives 20.
    return VEKKvo3DGeometricalElement::Of(line)->GetBody()->GetAllCells(0)[2]->GetPosition().x;
}

Feature Input(const Feature& feature, const char* name)
{
    return VEKISpecAttrAccess_var(feature)->GetSpecObject(name);
}

class FeatureModel : public testing::Test
{
protected:
    // Members are initialised in the order they are declared, so this must stay first. Placed
    // below the document it would count the document's own objects, and the check after closing
    // would fail.
    long objectsBefore = VEKBaseUnknown::CountLiveObjects();
    VEKRef<VEKPartDocument> document = VEKMake<VEKPartDocument>();
    Feature part = document->GetPart();
    PartBuilder build{part};
    Feature start = build.Point();
    Feature end = build.Point({10, 0, 0});
    // Creation order fixes the names: the fixture holds Point.1, Point.2 and Line.1 before a test
    // body runs, and the expected name lists rely on it.
    Feature line = build.Line(start, end);
};

TEST_F(FeatureModel, AChangeOutdatesWhatDependsOnItAndNothingElse)
{
    const Feature modifier = build.Modifier({line});
    const int stampOfStart = start->GetUpdateStamp();
    const int stampOfLine = line->GetUpdateStamp();
    ASSERT_TRUE(part->IsUpToDate());

    // This changes the point without updating anything. The modifier is two links away, through
    // the line, and must be outdated at once.
    SetResult(end, VEKBodyBuilder::Point({20, 0, 0}));
    EXPECT_FALSE(modifier->IsUpToDate());
    EXPECT_FALSE(part->IsUpToDate());

    part->Update();
    EXPECT_TRUE(part->IsUpToDate());
    EXPECT_EQ(EndOf(modifier), 20);
    EXPECT_NE(line->GetUpdateStamp(), stampOfLine);
    // The start point does not depend on the end, so its stamp must not move; this is what shows
    // that the update skips what is still valid.
    EXPECT_EQ(start->GetUpdateStamp(), stampOfStart);
}

TEST_F(FeatureModel, AFeatureThatLosesAnInputIsInErrorAndTheRestIsStillUpdated)
{
    const Feature other = build.Line(start, build.Point({0, 5, 0}));
    Services::Remove(end);
    // The second call meets a feature already removed and must do no harm.
    Services::Remove(end);
    // Marked as outdated by hand, so that finding it up to date later proves the update went on
    // past the line's error.
    other->SetUpToDate(false);

    EXPECT_EQ(Services::Update(part), E_FAIL);
    EXPECT_TRUE(VEKIUpdateError_var(line)->HasError());
    EXPECT_TRUE(other->IsUpToDate());
    EXPECT_EQ(VEKISpecAttrAccess_var(line)->SetSpecObject("Second", end), E_FAIL);
}

TEST_F(FeatureModel, CyclesAreRefusedOrReported)
{
    const Feature modifier = build.Modifier({end});
    // Both the line and the modifier use the end point, but only the line's link is moved, hence
    // 1. Moving the modifier's own link would make it its own input.
    EXPECT_EQ(Services::Replace(end, modifier), 1);
    EXPECT_EQ(Input(line, "Second"), modifier);
    EXPECT_EQ(end->GetFather(), line->GetFather());
    // The father cannot become a child of the line it contains, so a loop in the tree is refused
    // when it is made.
    EXPECT_EQ(VEKIDescendants_var(line)->Append(line->GetFather()), E_FAIL);

    // A loop of links is accepted here and reported only by the update, which must throw and not
    // recurse without end.
    VEKISpecAttrAccess_var(line)->SetSpecObject("First", line);
    EXPECT_THROW(line->Update(), VEKError);
}

TEST_F(FeatureModel, ListsAppendAtZeroAndAreReadFromOne)
{
    const VEKISpecAttrAccess_var attributes = start;
    ASSERT_EQ(start->AddAttribute("Numbers", VEKAttrList, VEKAttrInteger), S_OK);
    // Without a position a value is appended, giving 4 and then 4, 5; position 1 then overwrites
    // the first, leaving 6, 5.
    attributes->SetInteger("Numbers", 4);
    attributes->SetInteger("Numbers", 5);
    attributes->SetInteger("Numbers", 6, 1);

    EXPECT_EQ(attributes->GetInteger("Numbers", 1), 6);
    EXPECT_EQ(attributes->GetInteger("Numbers", 2), 5);
    // Position 3 is one past the two values, and writing there does not extend the list.
    EXPECT_EQ(attributes->SetInteger("Numbers", 7, 3), E_FAIL);
    EXPECT_EQ(attributes->SetDouble("Numbers", 7), E_FAIL);
    EXPECT_FALSE(attributes->GetAttrKey("Unknown"));
}

TEST_F(FeatureModel, AListKeepsItsOrderFromThreeDownToOneAndARollBackRestoresIt)
{
    const VEKISpecAttrAccess_var attributes = line;
    const Feature first = build.Point({1, 0, 0});
    const Feature second = build.Point({2, 0, 0});
    const Feature third = build.Point({3, 0, 0});
    // The points are made before the mark and the attribute after it, so rolling back keeps the
    // points and takes the attribute away.
    VEKModelMark mark(part->GetFeatContainer());
    ASSERT_EQ(line->AddAttribute("Marks", VEKAttrList, VEKAttrSpecObject), S_OK);
    for (const Feature& each : {first, second, third})
        attributes->SetSpecObject("Marks", each);

    Services::Remove(second);
    EXPECT_THAT(attributes->GetSpecObjects("Marks"), ElementsAre(first, third));
    Services::Remove(first);
    EXPECT_THAT(attributes->GetSpecObjects("Marks"), ElementsAre(third));
    // Inserting at 1 pushes third to position 2, where the next line replaces it with start, so
    // the list ends as end, start.
    EXPECT_EQ(VEKSpecObject::Of(line)->InsertValue("Marks", VEKBaseUnknown_var(end), 1), S_OK);
    attributes->SetSpecObject("Marks", start, 2);
    EXPECT_THAT(attributes->GetSpecObjects("Marks"), ElementsAre(end, start));

    mark.RollBack();
    EXPECT_FALSE(attributes->GetAttrKey("Marks"));
    EXPECT_FALSE(first->IsRemoved());
    EXPECT_EQ(Input(line, "First"), start);
}

/// An attribute known to be empty is answered without reading its values: every change must keep that knowledge
/// true, also for attributes past the first sixty-four, of which nothing is known.
TEST_F(FeatureModel, AnAttributeReadsWhatItHoldsAfterEveryKindOfChange)
{
    const VEKISpecAttrAccess_var attributes = line;
    // Extra69 is the seventieth attribute added here, so it must lie past the first sixty-four
    // whatever the line held before.
    for (int rank = 0; rank < 70; ++rank)
        ASSERT_EQ(line->AddAttribute("Extra" + VEKUnicodeString::FromNumber(rank), VEKAttrList, VEKAttrSpecObject),
                  S_OK);
    const Feature first = build.Point({1, 0, 0});
    const Feature second = build.Point({2, 0, 0});

    for (const char* key : {"Extra0", "Extra69"}) {
        SCOPED_TRACE(key);
        // Checks on each call that the three ways of asking agree: valuated exactly when the size
        // is above zero, and nothing one past the end, so position 1 for an empty list and 3 for a
        // list of two.
        const auto contents = [&] {
            EXPECT_EQ(attributes->IsValuated(key), attributes->GetListSize(key) > 0);
            EXPECT_FALSE(attributes->GetSpecObject(key, attributes->GetListSize(key) + 1));
            return attributes->GetSpecObjects(key);
        };
        EXPECT_THAT(contents(), ElementsAre());
        attributes->SetSpecObject(key, first);
        attributes->SetSpecObject(key, second);
        EXPECT_THAT(contents(), ElementsAre(first, second));

        // The mark is taken while the list holds both features, so rolling back has to undo the
        // removal as well as the Unset after it. The removed feature must really return, because
        // the next key uses it again.
        VEKModelMark mark(part->GetFeatContainer());
        Services::Remove(first);
        EXPECT_THAT(contents(), ElementsAre(second));
        attributes->Unset(key);
        EXPECT_THAT(contents(), ElementsAre());
        mark.RollBack();
        EXPECT_THAT(contents(), ElementsAre(first, second));
        attributes->Unset(key);
        EXPECT_THAT(contents(), ElementsAre());
    }

    // A single value emptied by the removal of what it pointed to.
    VEKModelMark mark(part->GetFeatContainer());
    Services::Remove(start);
    EXPECT_FALSE(attributes->IsValuated("First"));
    EXPECT_FALSE(Input(line, "First"));
    mark.RollBack();
    EXPECT_TRUE(attributes->IsValuated("First"));
    EXPECT_EQ(Input(line, "First"), start);
}

TEST_F(FeatureModel, RollBackUndoesCreationsRemovalsMovesAndNames)
{
    const Feature set = line->GetFather();
    VEKModelMark outer(part->GetFeatContainer());
    const Feature added = build.Point({0, 9, 0});
    {
        VEKModelMark inner(part->GetFeatContainer());
        VEKIDescendants_var(build.Tool())->Append(added);
        // Only the move made after the inner mark is undone: the point returns to its first father
        // and still exists, since it was created under the outer mark.
        inner.RollBack();
        EXPECT_EQ(added->GetFather(), set);
    }
    Services::Replace(start, added);
    VEKIDescendants_var(line)->Append(start);
    PartBuilder::Hide(line);
    Services::Remove(end);

    outer.RollBack();
    EXPECT_THAT(build.Names(), ElementsAre("Point.1", "Point.2", "Line.1"));
    // The handle outlives the undone creation, so it must report the feature as removed.
    EXPECT_TRUE(added->IsRemoved());
    EXPECT_EQ(Input(line, "First"), start);
    EXPECT_EQ(VEKISpecScan_var(end)->GetPointingFeatures().Size(), 2);
    EXPECT_TRUE(part->IsUpToDate());
    EXPECT_TRUE(PartBuilder::IsShown(line));
    // The undone point had been the third, and its number is free again after the roll back.
    EXPECT_EQ(build.Point()->GetName(), "Point.3");
}

TEST_F(FeatureModel, ClosingTheDocumentLeavesHeldFeaturesHarmlessAndNothingElseAlive)
{
    {
        VEKModelMark mark(part->GetFeatContainer());
        const Feature vertex = PartBuilder::BRep(line, 0);
        // Counting references alone would never free this pair, so closing the document has to
        // break the loop.
        VEKISpecAttrAccess_var(line)->SetSpecObject("First", vertex); // The two now hold each other.
        document = nullptr;
        // The mark has outlived its document, and rolling back must then be harmless.
        mark.RollBack();
        EXPECT_TRUE(line->IsRemoved());
        EXPECT_FALSE(line->GetFeatContainer());
        EXPECT_FALSE(VEKIKvoBRep_var(vertex)->GetBody());
    }
    // The builder and the handles keep features alive, so they are cleared before counting. The
    // mark and the vertex have already gone with the block above.
    build = PartBuilder(nullptr);
    part = start = end = line = nullptr;
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objectsBefore);
}

TEST_F(FeatureModel, AnOrderedSetInsertsAfterItsCurrentFeature)
{
    const VEKIPrtPart_var root = part;
    build.Tool(VEKShapeType::OrderedSet);
    const Feature first = build.Point();
    build.Point();
    // The next feature goes in after the current one and not at the end, so Curve.1 lands between
    // Point.3 and Point.4.
    root->SetCurrentFeature(first);
    const Feature between = build.Curve({{0, 0, 0}, {1, 0, 0}});

    EXPECT_THAT(build.Names(), ElementsAre("Point.1", "Point.2", "Line.1", "Point.3", "Curve.1", "Point.4"));
    EXPECT_TRUE(Services::IsFeatureInShapeBody(between));
    EXPECT_FALSE(Services::IsFeatureInShapeBody(line));
    Services::Remove(between);
    // The inserted feature had become the current one; removing it makes the one before it current
    // again.
    EXPECT_EQ(root->GetCurrentFeature(), first);
}

TEST_F(FeatureModel, AFeatureIsTakenForWhatItsResultIsNow)
{
    EXPECT_TRUE(VEKIKvoPoint_var(start));
    // The new result is bent and has three points, so it is neither a point nor a straight line
    // but still has one dimension.
    SetResult(start, VEKBodyBuilder::Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_FALSE(VEKIKvoPoint_var(start));
    EXPECT_FALSE(VEKIKvoLine_var(start));
    EXPECT_TRUE(VEKIKvoMonoDimResult_var(start));
}

TEST_F(FeatureModel, ABRepFeatureFollowsItsSupportAndGoesWithItsLastUser)
{
    // Dimension 0 and position 2 select the line's end vertex, so the feature must follow when the
    // end point moves to x = 20.
    const Feature vertex = PartBuilder::BRep(line, 0, 2);
    const Feature user = build.Line(build.Point({0, 5, 0}), vertex);
    EXPECT_EQ(Services::GetSpecDisplayName(vertex), "Line.1\\Vertex.1");

    SetResult(end, VEKBodyBuilder::Point({20, 0, 0}));
    part->Update();
    EXPECT_EQ(VEKPoint_var(vertex)->GetMathPoint().x, 20);
    EXPECT_EQ(EndOf(user), 20);

    // The other line still uses the vertex, so this request leaves it in place. It goes when that
    // last user is removed.
    Services::RemoveBRep(vertex);
    EXPECT_FALSE(vertex->IsRemoved());
    Services::Remove(user);
    EXPECT_TRUE(vertex->IsRemoved());
}

using PartInViewer = Session;

TEST_F(PartInViewer, APickGivesTheFeaturesOwnPathAndTheAccessToItsCell)
{
    const Feature point = build.Point({-20, 0, 0});
    const Feature surface = build.Surface({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}});

    user.Pick(VEKMathPointf(-20, 0, 0));
    EXPECT_TRUE(editor->GetCSO()->IsMember(PartBuilder::PathOf(point).Get()));
    // The middle of the square lies away from its edges, so the pick must give the cell of
    // dimension 2, the face.
    user.Pick(VEKMathPointf(10, 10, 0));
    EXPECT_TRUE(editor->GetCSO()->IsMember(PartBuilder::PathOf(surface, PartBuilder::Access(surface, 2)).Get()));
}

TEST_F(PartInViewer, TemporaryPropertiesHideTheLastingOnesUntilReset)
{
    const auto drawn = [this] {
        VEKRecordingRender render(*viewer);
        viewer->Draw(render);
        return render.GetShapes().size();
    };
    const Feature point = build.Point();
    PartBuilder::Hide(point);
    EXPECT_EQ(drawn(), 0u);

    VEKVisPropertiesValues shown;
    shown.SetShowAttr(VEKShowAttr);
    // The temporary value affects drawing only: one shape is drawn while the feature's own
    // property still says hidden.
    VEKRejExternalServices::SetTemporaryVisProperties(point, shown, VEKVPShow, VEKVPGlobalType);
    EXPECT_EQ(drawn(), 1u);
    EXPECT_FALSE(PartBuilder::IsShown(point));

    VEKRejExternalServices::ResetAllTemporaryVisProperties(point);
    EXPECT_EQ(drawn(), 0u);
}

} // namespace
