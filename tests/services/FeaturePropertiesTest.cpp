/*
 * Checks what features offer to the property services: an information page on meshes and curves,
 * the display properties of a feature that carries an old attribute, and the navigation filter of
 * axis systems. The page is reached by two routes. The first test lets the editor manager choose
 * and show it for a selection, and the second creates it from the factory and fills it by hand.
 * Both then read the text back from the window as a user would see it.
 */
#include <model/VEKINavigateFilter.h>
#include <quorlith/services/VEKIJovFeatureInfoPageEditFactory.h>
#include <quorlith/services/VEKKFLUIVisPropertiesAdpt.h>
#include <scene/VEKPathElement.h>
#include <shell/VEKEditorManager.h>
#include <shell/VEKEditorPage.h>
#include <support/Session.h>
#include <widgets/VEKDlgTextArea.h>

using namespace testing;

namespace {

class FeatureProperties : public Session
{
protected:
    // A square of four corners and a triangle of three. The square counts as two triangles, so the
    // page must report 2 cells but 3 triangles.
    VEKBaseUnknown_var Mesh()
    {
        const VEKRef<VEKBody> body = VEKBodyBuilder::Shell(
            {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}}, VEKPolyhedralBody);
        return PartBuilder::PathOf(build.Make("Mesh", body));
    }

    VEKRef<VEKEditorManager> manager = VEKMake<VEKEditorManager>();
};

TEST_F(FeatureProperties, InformationPageIsOfferedForMeshesOnly)
{
    // None of these gets the page: a null entry, an empty path, the path of a line and the part
    // itself. AddPage answers null for them.
    VEKListValVEKBaseUnknown_var selection = {nullptr, VEKMake<VEKPathElement>(), PartBuilder::PathOf(build.Line()),
                                              part};
    EXPECT_EQ(manager->AddPage(MainWindow(), "VEKJovFeatureInfoPageEdit", selection), nullptr);

    // The mesh is added behind the four refused elements instead of replacing them, so a null or
    // foreign entry earlier in the selection must not stop the search for a mesh.
    selection.Append(Mesh());
    EXPECT_EQ(manager->AddPage(MainWindow(), "VEKJovFeatureInfoPageEdit", selection)->GetTitle(), "Information");
    EXPECT_EQ(user.TextOf("MainFrame.Editor"),
              "Name: Mesh.1\n" + std::string(44, '=') + "\nNumber of cells: 2\nNumber of triangles: 3");
    EXPECT_FALSE(user.Type("MainFrame.Editor", "x"));
    // The text fills the page, in a window of 35 characters and 17 lines.
    const VEKDlgGridConstraints wholeParent{0, 0, 1, 1, VEKDlgCellFill};
    EXPECT_EQ(user.Find("MainFrame")->GetGridConstraints(), wholeParent);
    const auto* text = user.Find<VEKDlgTextArea>("MainFrame.Editor");
    EXPECT_EQ(text->GetGridConstraints(), wholeParent);
    EXPECT_EQ(std::pair(text->GetVisibleTextWidth(), text->GetVisibleTextHeight()), std::pair(35, 17));
    manager->Close(true);
    EXPECT_EQ(user.Find("MainFrame.Editor"), nullptr);
}

TEST_F(FeatureProperties, InformationPageShowsOnlyItsLastFilling)
{
    const VEKIJovFeatureInfoPageEditFactory_var factory = manager;
    EXPECT_FALSE(factory->Support("VEKJovFeatureInfoPage"));
    EXPECT_EQ(factory->Create("VEKIAlias"), nullptr);
    const VEKIEditProperties_var page = VEKAdopt(factory->Create("VEKIEditProperties"));
    page->BuildEditor(new VEKEditorPage(MainWindow(), "Page"));
    // Starts at 0 so that the 1 checked below can only have been written by SetEditorSize.
    int size = 0;
    page->SetEditorSize(size);
    EXPECT_EQ(size, 1) << "medium";

    // One page is filled three times. The text must begin with the curve's name, so the mesh's
    // text is replaced, not extended; three points give 2 segments. A selection of two elements
    // then empties the text, even though each is a mesh that could be described alone.
    page->SetPropertyValue({Mesh()}, VEKEditReadOnly);
    page->SetPropertyValue({PartBuilder::PathOf(build.Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}))}, VEKEditReadOnly);
    EXPECT_THAT(user.TextOf("MainFrame.Editor"), AllOf(StartsWith("Name: Curve.1"), EndsWith("Number of segments: 2")));
    page->SetPropertyValue({Mesh(), Mesh()}, VEKEditReadOnly);
    EXPECT_EQ(user.TextOf("MainFrame.Editor"), "");
}

TEST_F(FeatureProperties, OnlyTheShowPropertyDropsTheOldAttribute)
{
    VEKExtend<VEKKFLUIVisPropertiesAdpt>("WithOldShowAttribute");
    const VEKISpecObject_var feature = build.Make("WithOldShowAttribute");
    const VEKISpecAttrAccess_var attributes = feature;
    const VEKIVisProperties_var properties = feature;
    // Hidden first, so that the last check of the test proves that the show operations really
    // reached the feature and did not merely clear the attribute.
    PartBuilder::Hide(feature);
    EXPECT_FALSE(PartBuilder::IsShown(feature));

    feature->AddAttribute("NDVizP", VEKAttrInteger);
    VEKVisPropertiesValues values;
    const std::function<HRESULT(VEKVisPropertyType)> operations[] = {
        [&](auto type) { return properties->GetPropertiesAtt(values, type); },
        [&](auto type) { return properties->SetPropertiesAtt(values, type); },
        [&](auto type) { return properties->ResetPropertiesAtt(type); }};
    for (const auto& operation : operations) {
        // Set again on each pass, because the show operation of the pass before has left it
        // without a value. The pick operation comes first and must keep it.
        attributes->SetInteger("NDVizP", 1);
        operation(VEKVPPick);
        EXPECT_TRUE(attributes->IsValuated("NDVizP"));
        EXPECT_EQ(operation(VEKVPShow), S_OK);
        EXPECT_FALSE(attributes->IsValuated("NDVizP"));
    }
    EXPECT_TRUE(PartBuilder::IsShown(feature));
}

TEST_F(FeatureProperties, AxisSystemsKeepEveryNode)
{
    // The handle converts to the filter interface for an axis system, which accepts even a null
    // node. For a point the conversion yields an empty handle.
    EXPECT_TRUE(VEKINavigateFilter_var(build.AxisSystem())->AcceptNode(nullptr));
    EXPECT_FALSE(VEKINavigateFilter_var(build.Point()));
}

} // namespace
