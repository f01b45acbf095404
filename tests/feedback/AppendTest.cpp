#include "FeedbackSession.h"

#include <math/VEKMathAxis.h>
#include <math/VEKMathPlane.h>
#include <scene/VEK3DPointRep.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <topology/VEKModelerFaults.h>
#include <topology/VEKYRTDiagnosis.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FeedbackAppend : public FeedbackSession
{
protected:
    /// The entries by their class, each followed by its own: "Shape(Indicator Indicator)".
    static std::string Tree(const VEKKFLUIRep& container)
    {
        std::string tree;
        for (int index = 1; index <= container.Size(); ++index) {
            const std::string_view name = container[index]->IsA();
            const std::string_view kind = name.substr(8, name.size() - 11); // Between "VEKKFLUI" and "Rep".
            tree += (index > 1 ? " " : "") + std::string(kind.empty() ? "Nested" : kind);
            if (container[index]->Size() > 0)
                tree += "(" + Tree(*container[index]) + ")";
        }
        return tree;
    }

    /// Each drawn edge's thickness, and each drawn vertex's symbol.
    std::multiset<int> Styles(VEKDrawnShape::Kind kind) const
    {
        std::multiset<int> styles;
        for (const VEKDrawnShape& shape : Drawn(kind))
            styles.insert(kind == VEKDrawnShape::Marker ? shape.symbol : int(shape.attributes.GetThickness()));
        return styles;
    }

    VEKRef<VEKBody> curve = VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
    VEKRef<VEKBody> twoPieces = VEKBodyBuilder::Join({curve, VEKBodyBuilder::Point({-30, 0, 0})});
    VEKRef<VEKBody> shell =
        VEKBodyBuilder::Shell({{{0, 0, 0}, {20, 0, 0}, {0, 20, 0}}, {{20, 0, 0}, {20, 20, 0}, {0, 20, 0}}});
    VEKGuiGraphicAttributeSet attributes{VEKGuiGraphicAttributeSet::Warning};
};

TEST_F(FeedbackAppend, EachOperationMakesItsEntriesWithItsTexts)
{
    VEKKFLUIRep& rep = *feedback.Get();
    VEKBody* body = twoPieces.Get();
    VEKCell* cell = curve->GetAllCells(1)[1];
    const auto empty = VEKMake<VEKBody>();
    const auto feature = build.Datum(twoPieces);
    const auto broken = build.Line();
    VEKISpecAttrAccess_var(broken)->SetSpecObject("Second", nullptr);
    VEKFlushErrors([&] { broken->Update(); });
    VEKError error("Twisted", "Oops");
    const auto diagnosis = VEKMake<VEKYRTDiagnosis>("Twisted", VEKSeverityError, "Oops");
    diagnosis->AddFaultyBody(curve);
    diagnosis->AddFaultyBody(shell);
    diagnosis->AddContextBody(twoPieces);
    const auto nowhere = VEKMake<VEKYRTDiagnosis>("Vague");
    const VEKListPtrVEKMathPoint onePoint{nullptr};
    const auto external = VEKMake<VEK3DPointRep>(VEKMathPointf(), 1);
    const auto null = nullptr;

    const struct
    {
        std::function<HRESULT()> append;
        std::string tree;
        Texts texts = {};
        HRESULT result = S_OK;
    } cases[] = {
        {[&] { return rep.Append(feature); }, "Shape"},
        {[&] { return rep.Append(feature, "Terse", null); }, "Shape(Indicator Indicator)", {"Look", "Look"}},
        {[&] { return rep.Append(VEKISpecObject_var()); }, ""},
        {[&] { return rep.Append(broken); }, ""},
        {[&] { return rep.Append(part); }, "", {}, E_FAIL},
        {[&] { return rep.Append(body); }, "Shape"},
        {[&] { return rep.Append(empty.Get()); }, ""},
        {[&] { return rep.Append(body, "Unknown", null); }, "Shape"},
        {[&] { return rep.Append(body, "Terse", null); }, "Shape(Indicator Indicator)", {"Look", "Look"}},
        {[&] { return rep.Append(body, &error, null, null); }, "Shape(Indicator Indicator)", {"Oops", "Oops"}},
        {[&] { return rep.AppendBodyAndIndicator(body, "Terse"); },
         "Shape(NewIndicator NewIndicator)",
         {"Look", "Look"}},
        {[&] { return rep.AppendBodyInError(body, &error, null, null, &onePoint); }, "", {}, E_FAIL},
        {[&] { return rep.Append(cell); }, "Shape"},
        {[&] { return rep.Append(static_cast<VEKCell*>(null)); }, ""},
        {[&] { return rep.Append(cell, "Terse", null); }, "Shape(Indicator)", {"Look"}},
        {[&] { return rep.Append(cell, &error, null, null); }, "Shape(Indicator)", {"Oops"}},
        {[&] { return rep.AppendCellAndIndicator(cell, "Terse"); }, "Shape(NewIndicator)", {"Look"}},
        {[&] { return rep.AppendCellInError(cell, &error); }, "Shape(NewIndicator)", {"Oops"}},
        {[&] { return rep.Append(diagnosis.Get()); }, "Nested(Shape(Indicator) Shape(Indicator))", {"Oops", "Oops"}},
        {[&] {
             return rep.Append({null, nowhere.Get(), diagnosis.Get()}, null);
         },
         "Nested(Shape(Indicator) Shape(Indicator))",
         {"Oops", "Oops"}},
        {[&] { return rep.Append(VEKMathAxis(), "Unknown"); }, "Axis", {"Internal error in Sweep", "X", "Y", "Z"}},
        {[&] { return rep.Append(VEKMathPlane(), "Unknown", null, 1); }, "Axis", {"Internal error in Sweep", "X", "Y"}},
        {[&] { return rep.Append(VEKMathPlane(), "Unknown", null, 2); }, "Shape"},
        {[&] { return rep.Append(VEKMathPlane(), "Unknown", null, 3); }, "Axis", {"Internal error in Sweep", "X", "Y"}},
        {[&] { return rep.Append(VEKMathPlane(), "Unknown", null, 4); }, "", {}, E_FAIL},
        {[&] { return rep.Append(VEKMathPoint(), "One\nTwo\n", "Help"); }, "Indicator", {"One", "Two", ""}},
        {[&] { return rep.AppendCurve(curve.Get(), "Spine", "", null, null, 1); }, "Shape(Indicator)", {"Spine"}},
        {[&] { return rep.AppendCurve(curve.Get(), "Spine", "", null, null, 2); }, "Shape"},
        {[&] { return rep.AppendIndicator(feature, "Terse"); }, "Nested(Indicator Indicator)", {"Look", "Look"}},
        {[&] { return rep.AppendExternalRep(external.Get()); }, "External"},
        {[&] { return rep.AppendExternalRep(null); }, "", {}, E_FAIL},
        {[&] { return rep.AppendFeatureIndicator(feature, "Input"); }, "NewIndicator", {"Input"}},
        {[&] { return rep.AppendFeatureIndicator(part, "Input"); }, "", {}, E_FAIL},
        {[&] { return rep.AppendFeaturesIndicator({}, "Input"); }, "", {}, E_FAIL},
        {[&] { return rep.AppendPointIndicator({}, "Here", "Hidden"); }, "NewIndicator", {"Here"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("row " + std::to_string(&row - cases + 1));
        EXPECT_EQ(row.append(), row.result);
        EXPECT_EQ(Tree(rep), row.tree);
        EXPECT_EQ(DrawnTexts(), row.texts);
        EXPECT_EQ(Drawn().empty(), row.tree.empty());
        rep.RemoveAll();
        EXPECT_EQ(editor->GetISO()->GetSize(), 0);
    }
}

TEST_F(FeedbackAppend, EveryFormOfADiagnosisIsAnErrorUnlessTheCallerSaysOtherwise)
{
    const auto diagnosis = VEKMake<VEKYRTDiagnosis>("Twisted", VEKSeverityError, "Oops");
    diagnosis->AddFaultyBody(shell);
    const std::function<HRESULT(VEKGuiGraphicAttributeSet*)> forms[] = {
        [&](auto* style) { return feedback->Append(diagnosis.Get(), style); },
        [&](auto* style) { return feedback->Append(VEKListPtrVEKYRTDiagnosis{diagnosis.Get()}, style); },
        [&](auto* style) { return feedback->AppendDiagnosis(diagnosis.Get(), style); },
        [&](auto* style) { return feedback->AppendDiagnoses({diagnosis.Get()}, style); }};
    const struct
    {
        VEKGuiGraphicAttributeSet* attributes;
        unsigned color;
        const char* icon;
    } cases[] = {{nullptr, VEKColorMap::Error, "I_WydErrorP2.bmp"},
                 {&attributes, VEKColorMap::Warning, "I_WydWarningP2.bmp"}};
    for (const auto& row : cases)
        for (const auto& append : forms) {
            SCOPED_TRACE(row.icon);
            ASSERT_EQ(append(row.attributes), S_OK);
            const Shapes faces = Drawn(VEKDrawnShape::Face);
            ASSERT_EQ(faces.size(), 2U);
            for (const VEKDrawnShape& face : faces)
                EXPECT_EQ(face.color, Color(row.color));
            EXPECT_THAT(DrawnIcons(), ElementsAre(row.icon));
            feedback->RemoveAll();
        }
}

TEST_F(FeedbackAppend, AFeatureLabelsIconTellsItsGeometry)
{
    const std::pair<VEKListValVEKISpecObject_var, const char*> cases[] = {
        {{build.Point()}, "I_Point.bmp"},
        {{build.Line()}, "I_Curve.bmp"},
        {{build.Datum(shell)}, "I_Surface.bmp"},
        {{build.Volume({0, 0, 0}, {1, 1, 1})}, "I_KFLTriDim.bmp"},
        {{build.Cloud({{{{1, 2, 3}}}})}, "I_CloudMesh.bmp"},
        {{build.Point(), build.Line()}, "I_MultiSel.bmp"}};
    for (const auto& [features, icon] : cases) {
        ASSERT_EQ(feedback->AppendFeaturesIndicator(features, "Input", &attributes), S_OK) << icon;
        EXPECT_EQ(attributes.iconName, icon);
        EXPECT_EQ(Shape(icon).image->GetWidth(), 19);
    }
    EXPECT_EQ(attributes.labelOffsetX, 5);
    EXPECT_EQ(attributes.labelOffsetY, 10);

    VEKModelerFaults::Raise(VEKModelerCall::CloudOfFeature);
    EXPECT_EQ(feedback->AppendFeatureIndicator(cases[0].first[1], "Input"), S_OK);
}

TEST_F(FeedbackAppend, GivenPointsTakeTheIndicatorsOfTheirDomains)
{
    VEKError error("Twisted", "Oops");
    VEKMathPoint given(1, 2, 0);
    const VEKListPtrVEKMathPoint points{&given, nullptr};
    feedback->AppendBodyInError(twoPieces.Get(), &error, nullptr, nullptr, &points);

    std::vector<VEKMathPointf> tips;
    for (const VEKDrawnShape& line : Drawn(VEKDrawnShape::Polyline))
        if (line.points.size() == 7)
            tips.push_back(line.points[4]);
    EXPECT_THAT(tips, ElementsAre(IsAt(1, 2), IsAt(-30, 0)));
}

TEST_F(FeedbackAppend, ABadIconIsLeftOutOfALabelAndFailsAnIndicator)
{
    WriteResource("icons/Empty.bmp", "");
    std::string bytes = *VEKReadFile(VEKGetImagePathName("I_Point.bmp").Str());
    WriteResource("icons/Short.bmp", bytes.substr(0, 200));
    WriteResource("icons/NoPixels.bmp", bytes.replace(18, 8, 8, '\0')); // The header's width and height.
    for (const char* icon : {"Missing.bmp", "Empty.bmp", "Short.bmp", "NoPixels.bmp"}) {
        attributes.iconName = icon;
        EXPECT_EQ(feedback->AppendPointIndicator({}, "Label", "", &attributes), S_OK);
        EXPECT_EQ(feedback->Append(VEKMathPoint(), "Indicator", "", &attributes), E_FAIL);
        EXPECT_EQ(feedback->Size(), 2) << "the indicator stays, and draws nothing";
        EXPECT_THAT(DrawnTexts(), ElementsAre("Label"));
        EXPECT_THAT(DrawnIcons(), IsEmpty());
        feedback->RemoveAll();
    }
}

TEST_F(FeedbackAppend, AContainerWithNowhereToShowFailsEveryAppendAndStaysEmpty)
{
    auto* nowhere = new VEKKFLUIRep(owner.Get(), nullptr, nullptr, nullptr);
    VEKKFLUIRep& rep = *nowhere;
    VEKBody* body = twoPieces.Get();
    const auto feature = build.Datum(twoPieces);
    VEKCell* cell = curve->GetAllCells(1)[1];
    VEKError error("Twisted", "Oops");
    const auto diagnosis = VEKMake<VEKYRTDiagnosis>("Twisted", VEKSeverityError, "Oops");
    diagnosis->AddFaultyBody(curve);
    const auto external = VEKMake<VEK3DPointRep>(VEKMathPointf(), 1);

    // The last three would show nothing anywhere.
    const std::function<HRESULT()> appends[] = {
        [&] { return rep.Append(feature); },
        [&] { return rep.Append(feature, "Terse", nullptr); },
        [&] { return rep.Append(body); },
        [&] { return rep.Append(body, "Terse", nullptr); },
        [&] { return rep.Append(body, &error, nullptr, nullptr); },
        [&] { return rep.AppendBodyInError(body, &error); },
        [&] { return rep.AppendBodyAndIndicator(body, "Terse"); },
        [&] { return rep.Append(cell); },
        [&] { return rep.Append(cell, "Terse", nullptr); },
        [&] { return rep.Append(cell, &error, nullptr, nullptr); },
        [&] { return rep.AppendCellAndIndicator(cell, "Terse"); },
        [&] { return rep.AppendCellInError(cell, &error); },
        [&] { return rep.Append(diagnosis.Get()); },
        [&] { return rep.AppendDiagnoses({diagnosis.Get()}); },
        [&] { return rep.Append(VEKMathAxis(), "Terse"); },
        [&] { return rep.Append(VEKMathPlane(), "Terse", nullptr, 2); },
        [&] { return rep.Append(VEKMathPoint(), "Here", ""); },
        [&] { return rep.AppendCurve(curve.Get(), "Spine", "", nullptr, nullptr, 1); },
        [&] { return rep.AppendIndicator(feature, "Terse"); },
        [&] { return rep.AppendExternalRep(external.Get()); },
        [&] { return rep.AppendFeatureIndicator(feature, "Input"); },
        [&] { return rep.AppendPointIndicator({}, "Here", ""); },
        [&] { return rep.Append(VEKISpecObject_var()); },
        [&] { return rep.Append(static_cast<VEKCell*>(nullptr)); },
        [&] { return rep.AppendDiagnoses({}); },
    };
    for (const auto& append : appends) {
        SCOPED_TRACE("row " + std::to_string(&append - appends + 1));
        VEKError::GetReturn(true, "", 0);
        EXPECT_EQ(append(), E_FAIL);
        EXPECT_EQ(VEKError::LastReturn().source, "VEKKFLUIRep");
        EXPECT_EQ(rep.Size(), 0);
        EXPECT_THAT(Drawn(), IsEmpty());
        rep.RemoveAll();
    }
    nowhere->RequestDelayedDestruction();
}

TEST_F(FeedbackAppend, CellsAreStyledByTheirRole)
{
    attributes.edgeThicknesses = {7, 5, 3};
    attributes.vertexSymbols = {1, 2, 4};
    VEKGuiGraphicAttributeSet withoutFreeCells = attributes;
    withoutFreeCells.showEdges[1] = withoutFreeCells.showVertices[1] = withoutFreeCells.showFaces = 0;
    const auto box = VEKBodyBuilder::Box({0, 0, 0}, {1, 1, 1});

    const struct
    {
        std::function<HRESULT()> append;
        std::size_t faces;
        std::multiset<int> edges;
        std::multiset<int> vertices;
    } cases[] = {
        {[&] { return feedback->Append(twoPieces.Get(), &attributes); }, 0, {7, 7}, {1, 2, 2, 4}},
        {[&] { return feedback->Append(shell.Get(), &attributes); }, 2, {5, 5, 5, 5, 3}, {4, 4, 4, 4}},
        {[&] { return feedback->Append(shell.Get(), &withoutFreeCells); }, 0, {3}, {4, 4, 4, 4}},
        {[&] { return feedback->Append(shell->GetAllCells(2)[1], &attributes); }, 1, {5, 5, 5}, {4, 4, 4}},
        {[&] { return feedback->Append(shell->GetAllCells(2)[1], &withoutFreeCells); }, 0, {3, 3, 3}, {4, 4, 4}},
        {[&] { return feedback->Append(curve->GetAllCells(1)[1], &attributes); }, 0, {7}, {2, 2}},
        {[&] { return feedback->Append(box->GetAllCells(3)[1], &attributes); }, 0, {}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("row " + std::to_string(&row - cases + 1));
        EXPECT_EQ(row.append(), S_OK);
        EXPECT_EQ(Drawn(VEKDrawnShape::Face).size(), row.faces);
        EXPECT_EQ(Styles(VEKDrawnShape::Polyline), row.edges);
        EXPECT_EQ(Styles(VEKDrawnShape::Marker), row.vertices);
        for (const VEKDrawnShape& shape : Drawn())
            EXPECT_EQ(shape.color, Color(VEKColorMap::Warning));
        feedback->RemoveAll();
    }

    attributes.faceColor = VEKColorMap::TrueColor;
    attributes.graphicAttributes.SetColorRGBA(1, 2, 3, 255);
    feedback->Append(box.Get(), &attributes);
    ASSERT_EQ(Drawn(VEKDrawnShape::Face).size(), 6U);
    EXPECT_EQ(Drawn().front().color, (VEKColor{1, 2, 3}));
}

TEST_F(FeedbackAppend, PickingAHighlightSelectsThePathOfItsGeometry)
{
    const VEKMathPointf onIt(5, 5, 0);
    const VEKListValVEKUnicodeString texts{"2 mm"};
    const auto feature = build.Datum(shell);
    PartBuilder::Hide(feature);
    const VEKPathElement path{part.Get()};
    feedback->Append(feature, "Gap", &texts, nullptr, &path);

    user.Hover(onIt);
    EXPECT_EQ(viewer->GetShortHelp(), "Gap of 2 mm");
    EXPECT_TRUE(Drawn().front().highlighted);
    user.Pick(onIt);
    EXPECT_THAT(owner->Take(), ElementsAre("VEKPreactivate", "VEKActivate"));
    const VEKPathElement expected{part.Get(), feature.Get(), VEKPyvUtilitiesBody::GetFirstBody(feature),
                                  feedback.Get()};
    EXPECT_TRUE(*std::exchange(owner->pickedPath, nullptr) == expected);

    user.DoublePick(PixelOf("Close the gap"));
    EXPECT_TRUE(*std::exchange(owner->pickedPath, nullptr) == expected) << "the indicator stands for its highlight";
    EXPECT_FALSE(Drawn().front().highlighted);

    feedback->SetPickMode(VEKFalse);
    user.Pick(onIt);
    EXPECT_FALSE(owner->pickedPath);
    feedback->SetPickMode(1, VEKTrue);
    user.RightPick(onIt);
    EXPECT_THAT(user.MenuEntries(), ElementsAre("Hide/Show"));
    user.Choose("Hide");
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_EQ(viewer->GetShortHelp(), "");

    attributes.pickOff = 1;
    feedback->Append(shell.Get(), &attributes, &path);
    user.Pick(onIt);
    EXPECT_FALSE(owner->pickedPath);
}

TEST_F(FeedbackAppend, ACurvesArrowsAreHighlightedWithItButNotHidden)
{
    attributes.showVertices = {0, 0, 0};
    for (const auto& [mode, lines] : {std::pair{0, 2U}, {2, 3U}, {1, 5U}}) {
        feedback->RemoveAll();
        feedback->AppendCurve(curve.Get(), "", "", &attributes, nullptr, mode);
        EXPECT_EQ(Drawn(VEKDrawnShape::Polyline).size(), lines) << mode;
    }
    feedback->SetShowMode(VEKFalse);
    const long updates = editor->GetISO()->GetUpdateCount();
    EXPECT_EQ(feedback->SetHighlightMode(1, VEKTrue), S_OK);
    EXPECT_GT(editor->GetISO()->GetUpdateCount(), updates) << "the viewer is told to draw again";
    feedback->SetHighlightMode(VEKTrue);
    const Shapes arrows = Drawn(VEKDrawnShape::Polyline);
    ASSERT_EQ(arrows.size(), 3U);
    EXPECT_THAT(arrows[0].points, testing::Contains(IsAt(18, 0)));
    EXPECT_THAT(arrows[2].points, testing::Contains(IsAt(20, 18)));
    EXPECT_TRUE(arrows[0].highlighted);

    feedback->RemoveAll();
    EXPECT_EQ(feedback->AppendCurve(shell.Get(), "", "", nullptr, nullptr, VEKKFLUIRep::ArrowsOnly), E_FAIL);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(FeedbackAppend, ArrowsWithoutACurrentEditorFailAndEndWithTheirEntry)
{
    user.SwitchTo(nullptr);
    const long objects = VEKBaseUnknown::CountLiveObjects();
    EXPECT_EQ(feedback->AppendCurve(curve.Get(), "", "", nullptr, nullptr, VEKKFLUIRep::ArrowsOnly), E_FAIL);

    feedback->RemoveAll();
    VEKTransaction::Flush();
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objects);
}

using OldIndicator = FeedbackSession;

TEST_F(OldIndicator, ItsArrowLeavesTheSideThatFacesTheAnchor)
{
    VEKError error("", "Oops");
    feedback->Append(VEKBodyBuilder::Point({}).Get(), &error, nullptr, nullptr);
    // A 20-pixel icon, four characters of 8 pixels and margins of one make a box of 13.5 by 5.5 millimetres.
    const auto box =
        ElementsAre(IsAt(10, 27.75), IsAt(23.5, 27.75), IsAt(23.5, 22.25), IsAt(10, 22.25), IsAt(10, 27.75));
    EXPECT_THAT(Drawn(VEKDrawnShape::Polyline).back().points, box);
    // Its lines are measured once, with the font of the first drawing.
    struct WideFont : VEKCharacterFont
    {
        VEKTextSize Measure(const VEKUnicodeString& text, int) const override
        {
            return {20 * text.GetLengthInChar(), 30, 6};
        }
    };
    viewer->SetCharacterFont(VEKMake<WideFont>());
    EXPECT_THAT(Drawn(VEKDrawnShape::Polyline).back().points, box);

    const struct
    {
        VEKMathPointf corner;
        std::vector<VEKMathPointf> stub;
    } cases[] = {{{10, 25, 0}, {{10, 25, 0}, {5, 25, 0}}},
                 {{-40, 9, 0}, {{-26.5, 9, 0}, {-21.5, 9, 0}}},
                 {{-5, 30, 0}, {{1.75, 27.25, 0}, {1.75, 22.25, 0}}},
                 {{-5, -9, 0}, {{1.75, -6.25, 0}, {1.75, -6.25, 0}}}, // A stub would leave no room for the head.
                 {{3, 0, 0}, {{3, 0, 0}, {3, 0, 0}}},                 // Just room for a head.
                 {{2, 0, 0}, {}},                                     // Too near for a head.
                 {{-5, 1, 0}, {}}};                                   // Over the anchor.
    VEKMathPointf corner = cases[0].corner;
    const VEKMathVectorf grip(9, 0, 0);
    for (const auto& row : cases) {
        user.Drag(corner + grip, row.corner + grip, 2);
        corner = row.corner;
        const Shapes lines = Drawn(VEKDrawnShape::Polyline);
        EXPECT_THAT(lines.back().points[0], IsAt(corner.x, corner.y + 2.75));
        ASSERT_EQ(lines.size(), row.stub.empty() ? 1U : 2U) << corner.x << ", " << corner.y;
        for (std::size_t rank = 0; rank < row.stub.size(); ++rank)
            EXPECT_THAT(lines[0].points[rank], IsAt(row.stub[rank].x, row.stub[rank].y));
    }
}

TEST_F(OldIndicator, WithoutAnIconItsTextStartsAtTheMarginAndItsBoxHalfALineAboveItsCorner)
{
    VEKGuiGraphicAttributeSet plain;
    feedback->Append(VEKMathPoint(), "Here\nThere", "", &plain);
    // Lines of 3 millimetres with a descent of 0.75 under a box corner at (10, 25) and a margin of a pixel.
    EXPECT_THAT(Drawn(VEKDrawnShape::Image), IsEmpty());
    const Shapes lines = Drawn(VEKDrawnShape::Text);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0].points[0], IsAt(10.25, 24));
    EXPECT_THAT(lines[1].points[0], IsAt(10.25, 21));
}

TEST_F(OldIndicator, ItsArrowHeadKeepsItsShapeInAStretchedView)
{
    viewer->GetMain3DViewpoint().SetStretch(2);
    feedback->Append(VEKMathPoint(), "Here", "");

    const std::vector<VEKMathPointf> arrow = Drawn(VEKDrawnShape::Polyline).front().points;
    const VEKPixel tip = viewer->ToPixel(arrow[4]);
    for (const VEKPixel barb : {viewer->ToPixel(arrow[3]), viewer->ToPixel(arrow[5])})
        EXPECT_NEAR(std::hypot(barb.x - tip.x, barb.y - tip.y), std::hypot(12, 4), 1e-2);
}

TEST_F(OldIndicator, ItsMenuShowsTheShortHelpInABoxAndHidesIt)
{
    feedback->Append(VEKMathPoint(-60, 0, 0), "Plain", "");
    feedback->Append(VEKMathPoint(), "Helpful", "More words");
    user.RightPick(PixelOf("Plain"));
    EXPECT_THAT(user.MenuEntries(), ElementsAre("Hide/Show"));
    user.Choose("Hide");
    EXPECT_THAT(DrawnTexts(), ElementsAre("Helpful"));

    user.Pick(PixelOf("Helpful"));
    EXPECT_EQ(viewer->GetShortHelp(), "More words");
    EXPECT_TRUE(Shape("Helpful").highlighted);
    user.RightPick(PixelOf("Helpful"));
    user.Choose("Properties");
    const auto boxes = user.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "More words");
    EXPECT_EQ(boxes[0].title, "Properties");
    EXPECT_EQ(viewer->GetShortHelp(), "");
    EXPECT_THAT(owner->Take(), IsEmpty());
    VEKTransaction::Flush();
    EXPECT_EQ(MainWindow()->FindWidget("Notify"), nullptr) << "the answered box is gone";
}

TEST_F(OldIndicator, ADragWithoutAMatrixMovesNothing)
{
    auto* unplaced = new VEKKFLUIRep(feedback, editor->GetISO(), nullptr, viewer);
    feedback->Append(unplaced);
    unplaced->Append(VEKMathPoint(), "Fixed", "");
    const VEKPixel fixed = PixelOf("Fixed");

    user.Drag(fixed, VEKPixel(10, 10));
    EXPECT_EQ(PixelOf("Fixed"), fixed);
}

} // namespace
