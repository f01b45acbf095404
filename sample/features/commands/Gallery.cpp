// A command that changes nothing and shows every kind of 3D feedback, each with one call.

#include <foundation/VEKDictionary.h>
#include <math/VEKMathAxis.h>
#include <math/VEKMathPlane.h>
#include <model/VEKIDescendants.h>
#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>
#include <quorlith/feedback/VEKKFLUIRep.h>
#include <scene/VEK3DPointRep.h>
#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKZEBUIPanelStateCmd.h>
#include <shell/VEKFrmDialog.h>
#include <topology/VEKBodyBuilder.h>
#include <topology/VEKYRTDiagnosis.h>

namespace sample {
namespace {

// Has a single state, "Showing", and no input. BuildGraph makes the panel and the feedback; both
// are held weakly, so the destructor has to ask for their destruction itself.
class SampleGallery : public VEKZEBUIPanelStateCmd
{
public:
    SampleGallery() : VEKZEBUIPanelStateCmd("Gallery") {}

    ~SampleGallery() override
    {
        // Null if BuildGraph never ran or if the object has already gone, hence the test on each.
        if (_feedback)
            _feedback->RequestDelayedDestruction();
        if (_panel)
            _panel->RequestDelayedDestruction();
    }

    /// The keys that the feedback is given name texts in this catalog, behind the command's name.
    const char* GetResourceFilename(int index) const override
    {
        // Puts one catalog in front of those of the base class and shifts the rest by one: index 0
        // gives "Gallery", index 1 gives what the base class has at 0.
        return index <= 0 ? "Gallery" : VEKZEBUIPanelStateCmd::GetResourceFilename(index - 1);
    }

    VEKDialog* GiveMyDialogPanel() override { return _panel; }

    void BuildGraph() override
    {
        _panel = new VEKFrmDialog(nullptr, "GalleryPanel");
        _panel->SetTitle("Gallery");
        GetInitialPanelState("Showing");

        // Has to exist before the three calls below, which all append to it.
        _feedback = new VEKKFLUIRep(this);
        LabelFeatures();
        ShowPlaces();
        ShowBodies();
    }

private:
    void LabelFeatures()
    {
        VEKListValVEKISpecObject_var features;
        // If the part does not offer its descendants, the list stays empty and no label is made.
        if (const VEKIDescendants_var part = GetPart())
            part->GetAllChildren(VEKIGeometricalElement::ClassName(), features);
        // These lists count from 1, so the position is both the index and the number shown: the
        // third feature is labelled "Input 3".
        for (int position = 1; position <= features.Size(); ++position)
            _feedback->AppendFeatureIndicator(features[position], "Input " + VEKUnicodeString::FromNumber(position),
                                              nullptr, nullptr, VEKTrue, VEKTrue);
    }

    void ShowPlaces()
    {
        // All three indicators stand on the same point, which makes their labels compete for room.
        for (const char* text : {"Labels on", "one point", "make room"})
            _feedback->AppendPointIndicator({-85, 10, 0}, text, "A second text");
        _feedback->Append(VEKMathAxis(VEKMathPoint(-25, 0, 0)), "Axes");
        _feedback->Append(VEKMathPlane({10, 0, 0}, {1, 0, 0}, {0, 1, 0}), "Plane");
        // The same kind of plane as the one before, but with the option that draws it as a square.
        _feedback->Append(VEKMathPlane({60, 8, 0}, {1, 0, 0}, {0, 1, 0}), "Plane", nullptr, VEKKFLUIRep::PlaneAsSquare);

        VEKGuiGraphicAttributeSet question(VEKGuiGraphicAttributeSet::Question);
        _feedback->Append(VEKMathPoint(-25, -72, 0), "Is this the start?", "An indicator on a point", &question);
        _feedback->AppendExternalRep(VEKMake<VEK3DPointRep>(VEKMathPointf(80, -65, 0), starMarker).Get());
    }

    void ShowBodies()
    {
        // Four points give a curve of three edges, bent at the two inner points.
        const VEKRef spine = VEKBodyBuilder::Polyline({{-45, -40, 0}, {-25, -32, 0}, {-5, -32, 0}, {15, -40, 0}});
        _feedback->AppendCurve(spine.Get(), "Spine", "", nullptr, nullptr, VEKKFLUIRep::CurveAndArrows);

        VEKGuiGraphicAttributeSet warning(VEKGuiGraphicAttributeSet::Warning);
        const VEKRef box = VEKBodyBuilder::Box({-92, -72, 0}, {-77, -60, 10});
        _feedback->AppendBodyAndIndicator(box.Get(), "Gap", nullptr, &warning);
        const VEKRef edge = VEKBodyBuilder::Polyline({{30, -70, 0}, {55, -62, 0}});
        // Appends a cell instead of a body. The polyline has two points and so one cell of
        // dimension 1, which is entry 1 of the list.
        _feedback->Append(edge->GetAllCells(1)[1], &warning);

        // The diagnosis brings its own severity, text and faulty body, so no attribute set goes
        // with it.
        const auto twist = VEKMake<VEKYRTDiagnosis>("Twisted", VEKSeverityError, "The surface twists");
        twist->AddFaultyBody(VEKBodyBuilder::Polygon({{30, -50, 0}, {50, -50, 0}, {50, -35, 0}, {30, -35, 0}}));
        _feedback->Append(twist.Get());
    }

    static constexpr int starMarker = 7;

    VEKWeak<VEKFrmDialog> _panel;
    VEKWeak<VEKKFLUIRep> _feedback;
};

} // namespace

VEK_REGISTER_COMMAND(SampleGallery);

} // namespace sample
