#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/workbench/VEKISurfacicWBTransformationServices.h>
#include <shape/VEKIKFLSolidWorkbenchServices.h>
#include <shape/VEKISurfacic2DModeServices.h>
#include <workbench/HeaderHelpers.h>

#include <gmock/gmock.h>

using namespace testing;

namespace {

using Info = VEKKFLUIStateCmdInfo;
using Solid = VEKIKFLSolidWorkbenchServices;
using Position = VEKCmdAccess**;
using Operation = std::function<HRESULT(Position)>;
using Ids = std::vector<std::string>;

const auto transformations = [] {
    return VEKInstantiateComponent<VEKISurfacicWBTransformationServices>("VEKSurfacicWBTransformationServicesExt");
};
const auto flatModes = [] { return VEKInstantiateComponent<VEKISurfacic2DModeServices>("VEKSurfacic2DModeServices"); };
const auto solid = [] { return VEKInstantiateComponent<Solid>("VEKEKFLSolidWorkbenchServices"); };

Operation Add(int workbench)
{
    return [=](Position at) { return transformations()->AddTransformationStarters(at, 0, workbench); };
}

Operation Append(int workbench)
{
    return [=](Position at) { return transformations()->AppendTransformationStarters(at, 0, workbench); };
}

template <class... Arguments>
Operation Offer(HRESULT (Solid::*operation)(Position, Arguments...), std::type_identity_t<Arguments>... arguments)
{
    return [=](Position at) { return (*solid().*operation)(at, arguments...); };
}

/// Runs the operation on the container "Bar", which has a child already, or on the plain node "Node".
std::string Tree(const Operation& operation, bool onContainer = true, HRESULT expected = S_OK)
{
    const VEKRef bar = Container("Bar");
    bar->SetChild(VEKMake<VEKCmdStarter>("Old", VEKCmdAccess::Persistent).Get());
    const VEKRef node = VEKMake<VEKCmdStarter>("Node", VEKCmdAccess::Persistent);
    VEKCmdAccess* const first = onContainer ? static_cast<VEKCmdAccess*>(bar.Get()) : node.Get();
    VEKCmdAccess* position = first;
    EXPECT_EQ(operation(&position), expected);
    return Describe(first, position);
}

TEST(Starters, TransformationsInEachWorkbenchAndPackaging)
{
    const std::string moving = "Translation=TranslationHeader/PrtTranslation Rotation=RotationHeader/PrtRotation "
                               "Symmetry=SymmetryHeader/PrtSymmetry ";
    const std::string axes = "AxisToAxis=AxisToAxisHeader/PrtAxisToAxis";
    const std::string resizing = "Scaling=ScalingHeader/PrtScaling Affinity=AffinityHeader/PrtAffinity";
    const std::string shapeToolbar =
        "Bar[Old] *Transfor[Translate=VEKTorvaneTranslate Rotate=VEKTorvaneRotate Symmetry=VEKTorvaneSymmetry "
        "Scaling=VEKTorvaneScaling Affinity=VEKTorvaneAffinity VEKQelAxisToAxisStr=VEKQelAxisToAxisHdr]";
    const std::string shapeMenu =
        "Bar[Old] -VEKCmdSeparatorResTransfo Translate=VEKTorvaneTranslate/VEKTorvaneTranslate "
        "Rotate=VEKTorvaneRotate/VEKTorvaneRotate Symmetry=VEKTorvaneSymmetry/VEKTorvaneSymmetry "
        "Scaling=VEKTorvaneScaling/VEKTorvaneScaling Affinity=VEKTorvaneAffinity/VEKTorvaneAffinity "
        "*VEKQelAxisToAxisStr=VEKQelAxisToAxisHdr/VEKQelAxisToAxisHdr";
    const std::string hybridToolbar =
        "Bar[Old] *VEKZubTransfoIcb[Translate=VEKHybridPartTranslate Rotate=VEKHybridPartRotate "
        "Symmetry=VEKHybridPartSymmetry Scaling=VEKHybridPartScaling Affinity=VEKHybridPartAffinity "
        "VEKZubAxisToAxisStr=VEKZubAxisToAxisHdr]";
    const std::string hybridMenu =
        "Bar[Old] -VEKCmdSeparatorResTransfo Translate=VEKHybridPartTranslate/VEKHybridPartTranslate "
        "Rotate=VEKHybridPartRotate/VEKHybridPartRotate Symmetry=VEKHybridPartSymmetry/VEKHybridPartSymmetry "
        "Scaling=VEKHybridPartScaling/VEKHybridPartScaling Affinity=VEKHybridPartAffinity/VEKHybridPartAffinity "
        "*VEKZubAxisToAxisStr=VEKZubAxisToAxisHdr/VEKZubAxisToAxisHdr";
    const auto addSolid = [](int group) { return Offer(&Solid::AddTransformationStarters, group); };
    const auto appendSolid = [](int group) { return Offer(&Solid::AppendTransformationStarters, group); };

    const struct
    {
        Operation operation;
        std::string products;
        std::string options;
        bool onContainer = true;
    } cases[] = {
        {Add(0), shapeToolbar, shapeToolbar},
        {Append(0), shapeMenu, shapeMenu},
        {Add(1), hybridToolbar, "*Bar[Old]"},
        {Append(1), hybridMenu, "*Bar[Old]"},
        {Add(3), "*Bar[Old]", "*Bar[Old]"},
        {addSolid(39), "*Bar[" + moving + axes + "]", "*Bar[Old " + moving + axes + "]"},
        {addSolid(24), "*Bar[" + resizing + "]", "*Bar[Old " + resizing + "]"},
        {appendSolid(39), "Bar[" + moving + "*" + axes + "]", "Bar[Old " + moving + "*" + axes + "]"},
        {appendSolid(24), "*Bar[Old] " + resizing, "*Bar[Old " + resizing + "]"},
        {addSolid(7), "*Bar[Old]", "*Bar[Old]"},
        {appendSolid(7), "*Bar[Old]", "*Bar[Old]"},
        {addSolid(39), "*Node", "*Node", false},
        {appendSolid(39), "*Node", "*Node", false},
        {appendSolid(24), "*Node " + resizing, "*Node " + resizing, false},
    };
    for (const auto& row : cases)
        for (const bool products : {true, false}) {
            UseProductsPackaging(products);
            EXPECT_EQ(Tree(row.operation, row.onContainer), products ? row.products : row.options);
            EXPECT_EQ(row.operation(nullptr), S_OK);
        }
}

TEST(Starters, FlatModesEndWithTheLock)
{
    EXPECT_EQ(
        Tree([](Position at) { return flatModes()->Add2DModeStarters(at); }, false),
        "Node *2DMode[Pickablevisiblebackground=PickablevisiblebackgroundHeader No3dbackground=No3dbackgroundHeader "
        "Unpickablebackground=UnpickablebackgroundHeader Lowlightbackground=LowlightbackgroundHeader "
        "Unpickablelowlightbackground=UnpickablelowlightbackgroundHeader -VEKCmdSeparatorSurfacic1Separator "
        "Lockcurrentviewpoint=LockcurrentviewpointHeader]");
    EXPECT_EQ(flatModes()->Add2DModeStarters(nullptr), S_OK);
    EXPECT_EQ(flatModes()->Append2DModeStarters(nullptr), S_OK);

    // Hung on nothing, the chain is the caller's.
    VEKCmdAccess* position = nullptr;
    flatModes()->Append2DModeStarters(&position);
    const VEKRef chain = VEKAdopt(position->GetFirst());
    EXPECT_EQ(Describe(chain.Get(), position),
              "-VEKCmdSeparatorRes2DMode "
              "Pickablevisiblebackground=PickablevisiblebackgroundHeader/PickablevisiblebackgroundHeader "
              "No3dbackground=No3dbackgroundHeader/No3dbackgroundHeader "
              "Unpickablebackground=UnpickablebackgroundHeader/UnpickablebackgroundHeader "
              "Lowlightbackground=LowlightbackgroundHeader/LowlightbackgroundHeader "
              "Unpickablelowlightbackground=UnpickablelowlightbackgroundHeader/UnpickablelowlightbackgroundHeader "
              "-VEKCmdSeparatorSurfacicMenu1Separator "
              "*Lockcurrentviewpoint=LockcurrentviewpointHeader/LockcurrentviewpointHeader");
}

TEST(Starters, TheSolidOfferLinksWhereItIsTold)
{
    SwitchOn("VEK_KFL_TOOLPATH");
    const std::string datums =
        "*Bar[PrtRectangles=PrtPointHeader/PrtPoint Line=PrtLineHeader/PrtLine Point=PrtPlaneHeader/PrtPlane]";
    const std::string lofts =
        "PositiveLoft=PositiveLoftHeader/PrtPositiveLoft *NegativeLoft=NegativeLoftHeader/PrtNegativeLoft";
    const std::string corner = "*SolidBlendCorner=VEKSurfacicPrtBlendCornerSolid/VEKSurfacicPrtBlendCornerSolid";
    const std::string support = "*WorkOnSupport3D=VEKWBQShow3DGrid/PrtWorkOnSupport3D";
    const std::string toolPath = "*SolidToolPath=VEKSurfacicPrtToolPathSolid/VEKSurfacicPrtToolPathSolid";
    const struct
    {
        Operation operation;
        std::string tree;
        HRESULT withoutNode;
    } cases[] = {
        {Offer(&Solid::AddDatumStarters), datums, S_OK},
        {Offer(&Solid::AppendDatumStarters), datums, S_OK},
        {Offer(&Solid::AddLoftStarters, true), "Bar[" + lofts + "]", E_FAIL},
        {Offer(&Solid::AppendLoftStarters), "Bar[Old] " + lofts, E_FAIL},
        {Offer(&Solid::AddBlendCornerStarter, true), "Bar[" + corner + "]", E_FAIL},
        {Offer(&Solid::AppendBlendCornerStarter), "Bar[Old] " + corner, E_FAIL},
        {Offer(&Solid::AddWorkOnSupportStarter), "Bar[Old] " + support, S_OK},
        {Offer(&Solid::AppendWorkOnSupportStarter), "Bar[Old] " + support + "#CUSTOMIZE", S_OK},
        {Offer(&Solid::AddToolPathStarter, true), "Bar[" + toolPath + "]", E_FAIL},
        {Offer(&Solid::AppendToolPathStarter), "Bar[Old] " + toolPath, E_FAIL},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tree);
        EXPECT_EQ(Tree(row.operation), row.tree);
        VEKCmdAccess* nothing = nullptr;
        EXPECT_EQ(row.operation(&nothing), row.withoutNode);
        EXPECT_EQ(row.operation(nullptr), row.withoutNode);
        if (!row.tree.starts_with("Bar[Old]")) {
            EXPECT_EQ(Tree(row.operation, false, row.withoutNode), "*Node");
        }
    }
}

TEST(SolidOffer, HeadersTellTheirCommandsWhereTheyWork)
{
    SwitchOn("VEK_KFL_TOOLPATH");
    const auto ids = HeadersMadeBy([] {
        solid()->CreateDatumHeaders(nullptr);
        solid()->CreateLoftHeaders();
        solid()->CreateBlendCornerHeader();
        solid()->CreateWorkOnSupportHeaders();
        solid()->CreateToolPathHeader();
        solid()->CreateTransformationHeaders();
    });
    std::string states;
    for (const std::string& id : ids)
        states += id + ":" + std::to_string(Header(id.c_str()).GetState()) + " ";
    EXPECT_EQ(states,
              "PrtPointHeader:-1 PrtLineHeader:-1 PrtPlaneHeader:-1 PositiveLoftHeader:11 NegativeLoftHeader:15 "
              "VEKSurfacicPrtBlendCornerSolid:13 VEKWBQShow3DGrid:11 VEKTorvaneChangeActivityWS:11 "
              "VEKSurfacicPrtToolPathSolid:11 "
              "TranslationHeader:13 RotationHeader:13 SymmetryHeader:13 AxisToAxisHeader:13 ScalingHeader:13 "
              "AffinityHeader:13 ");
    EXPECT_TRUE(Header("RotationHeader").IsAKindOf("VEKZEBUIModelHeader"));
    EXPECT_EQ(ArgumentOf<Info>("PrtLineHeader").IsCreationOutsideWBQModeOn(), 1);
    EXPECT_EQ(ArgumentOf<Info>("PositiveLoftHeader").GetBooleanOperation(), 2);
    EXPECT_EQ(ArgumentOf<Info>("NegativeLoftHeader").GetBooleanOperation(), 3);
    EXPECT_EQ(ArgumentOf<Info>("RotationHeader").IsShapeFeatureModeOn(), 1);
    EXPECT_EQ(ArgumentOf<Info>("VEKWBQShow3DGrid").GetContextualAgregMode(), 1);
    EXPECT_EQ(ArgumentOf<VEKString>("VEKTorvaneChangeActivityWS"), "GridActivity");

    Info callers;
    solid()->CreateDatumHeaders(&callers);
    EXPECT_EQ(VEKCommandHeader::GetHeaderList().Last()->GetArgument(), &callers);
}

TEST(TransformationHeaders, EachWorkbenchHasItsOwnClassOrderAndState)
{
    // "id:class:load name:command class:state:availability in editing and reviewing" for the first header, then the
    // order of all six.
    const struct
    {
        int workbench;
        const char* first;
        Ids order;
    } cases[] = {
        {0,
         "VEKTorvaneAffinity:VEKTorvaneCommandHeader:LibAffinityCommands:VEKKFLUIAffinity:1:11",
         {"VEKTorvaneAffinity", "VEKTorvaneRotate", "VEKTorvaneSymmetry", "VEKTorvaneScaling", "VEKTorvaneTranslate",
          "VEKQelAxisToAxisHdr"}},
        {1,
         "VEKHybridPartAffinity:VEKHybridPartCommandHeader:LibAffinityCommands:VEKKFLUIAffinity:1:11",
         {"VEKHybridPartAffinity", "VEKHybridPartRotate", "VEKHybridPartSymmetry", "VEKHybridPartScaling",
          "VEKHybridPartTranslate", "VEKZubAxisToAxisHdr"}},
        {2,
         "TranslationHeader:VEKSurfacicPrtCommandHeader:LibTranslateCommands:VEKKFLUITranslate:13:11",
         {"TranslationHeader", "RotationHeader", "SymmetryHeader", "AxisToAxisHeader", "ScalingHeader",
          "AffinityHeader"}},
    };
    Info info;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.workbench);
        for (const bool products : {true, false}) {
            UseProductsPackaging(products);
            const Ids ids = HeadersMadeBy(
                [&] { EXPECT_EQ(transformations()->CreateTransformationHeaders(&info, row.workbench), S_OK); });
            EXPECT_EQ(ids, row.order);
            // A second call makes the six again: the new ones stand at the end of the list.
            const auto& list = VEKCommandHeader::GetHeaderList();
            const VEKCommandHeader& first = *list[list.Size() - 5];
            EXPECT_EQ(ids.front() + ":" + first.IsA() + ":" + first.GetLoadName().Str() + ":" + first.GetClass().Str() +
                          ":" + std::to_string(first.GetState()) + ":" + std::to_string(first.GetAvailability(8)) +
                          std::to_string(first.GetAvailability(16)),
                      row.first);
            for (int position = list.Size() - 5; position <= list.Size(); ++position)
                EXPECT_EQ(list[position]->GetArgument(), &info);
        }
    }
}

TEST(SolidOffer, NothingIsMadeForAToolPathSwitchedOffOrAnUnknownWorkbench)
{
    EXPECT_THAT(HeadersMadeBy([] {
                    EXPECT_EQ(solid()->CreateToolPathHeader(), E_FAIL);
                    EXPECT_EQ(transformations()->CreateTransformationHeaders(nullptr, 3), E_INVALIDARG);
                }),
                IsEmpty());
    EXPECT_EQ(Tree(Offer(&Solid::AppendToolPathStarter), true, E_FAIL), "*Bar[Old]");
}

} // namespace
