/*
 * Builds, loads and stores the settings of a planar and a spatial grid, starting from constant
 * tables of widgets, parameters and locks. Building adds the widgets, then sets the spinner
 * ranges, then connects the handlers; loading copies the settings into the widgets and applies the
 * distortion rule. After that a change by the user goes straight from its handler to the
 * repository, except for the labels, which go through the settings controller. Tables and handlers
 * find widgets by name, so a name must be the same wherever it is used.
 */
#include "VEKSurfacicUIWOSUSPageDlg.h"

#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgLock.h>
#include <widgets/VEKDlgSpinner.h>
#include <widgets/VEKDlgToggleButton.h>

using namespace VEKSettingsRows;

namespace {

// Start values just fill the editors at creation; loading the page replaces them with the
// settings.
constexpr double StartSpacing = 0.1;
constexpr int StartGraduations = 10;

constexpr const char* DistortionCheck = "ChkAllowDistorsion";
constexpr const char* UnitEditor = "LabelUnitEdt";
// The position in this array and in LabelEditors is the axis. Loading and writing pair editors
// with the elements of the settings' arrays by that index, so reordering one array would swap the
// axes.
constexpr std::array SpacingEditors = {"FrameFirstDirSpacing", "FrameSecondDirSpacing", "FrameThirdDirSpacing"};
constexpr std::array LabelEditors = {"FirstDirEdt", "SecondDirEdt", "ThirdDirEdt"};

// A cell starts with its row and column. Together with the two tables below, row 2 reads:
// distortion lock in column 0, its check in 1, spacing lock in 2, label in 3, spacing in 4,
// graduation lock in 5, graduations in 6.
constexpr Widget PlanarWidgets[] = {
    {Label, "LabelPrimSpacing", {0, 4, 1, 1, Fixed}, Gridded},
    {Label, "LabelGraduations", {0, 6, 1, 1, Fixed}, Gridded},
    {Label, "LabelFirstDir", {1, 3, 1, 1, Wide}, Gridded},
    {Label, "LabelSecondDir", {2, 3, 1, 1, Wide}, Gridded},
    {Check, DistortionCheck, {2, 1, 1, 1, Fixed}, Gridded},
};
constexpr Parameter PlanarParameters[] = {
    {Parameter::Length, "HSpacing", "FrameHSpacing", {1, 4, 1, 1, Filling}, StartSpacing},
    {Parameter::Length, "VSpacing", "FrameVSpacing", {2, 4, 1, 1, Filling}, StartSpacing},
    {Parameter::Integer, "HGrad", "FrameHGrad", {1, 6, 1, 1, Fixed}, StartGraduations},
    {Parameter::Integer, "VGrad", "FrameVGrad", {2, 6, 1, 1, Fixed}, StartGraduations},
};
constexpr Lock PlanarLocks[] = {
    {"HSpacingLock", {1, 2, 1, 1, Left}, &Settings::GetInfoWorkOnSupportHSpacing, {"FrameHSpacing"}},
    {"HGraduationsLock", {1, 5, 1, 1, Left}, &Settings::GetInfoWorkOnSupportHGraduation, {"FrameHGrad"}},
    {"VSpacingLock", {2, 2, 1, 1, Left}, &Settings::GetInfoWorkOnSupportVSpacing, {"FrameVSpacing"}},
    {"VGraduationsLock", {2, 5, 1, 1, Left}, &Settings::GetInfoWorkOnSupportVGraduation, {"FrameVGrad"}},
    {"DistortionsLock", {2, 0, 1, 1, Left}, &Settings::GetInfoWorkOnSupportDistortionsAutorisation, {DistortionCheck}},
};

// Joins an editor to its setting for both directions: the key is used for writing, the function
// for reading. Both must mean the same setting, because OnDistortionModified compares the editor
// with what the function reads to decide whether to write.
struct GridValue
{
    const char* editor;
    const char* key;
    double (*read)(const Settings&);
};

// Turns a getter into a plain function that answers a double, so that spacings and graduations fit
// the same table whatever number type their getters return.
template <auto getter>
double Read(const Settings& settings)
{
    return (settings.*getter)();
}

/// Without distortions the vertical value follows the horizontal one, unless it is locked.
struct GridPair
{
    GridValue horizontal;
    GridValue vertical;
    // Must be a name from PlanarLocks; if no such lock is found, OnDistortionModified passes over
    // the pair.
    const char* verticalLock;
};

// The handlers keep references to these rows after the binding method has returned, which works
// because the table lives as long as the program. The same goes for Spinners.
constexpr GridPair GridPairs[] = {
    {{"FrameHGrad", "WorkOnSupportHGraduation", Read<&Settings::GetWorkOnSupportHGraduation>},
     {"FrameVGrad", "WorkOnSupportVGraduation", Read<&Settings::GetWorkOnSupportVGraduation>},
     "VGraduationsLock"},
    {{"FrameHSpacing", "WorkOnSupportHSpacing", Read<&Settings::GetWorkOnSupportHSpacing>},
     {"FrameVSpacing", "WorkOnSupportVSpacing", Read<&Settings::GetWorkOnSupportVSpacing>},
     "VSpacingLock"},
};

// The editors are two columns wide because the heading row puts a lock and a title above each: the
// label editors cover columns 1 and 2, the spacing editors columns 3 and 4.
constexpr Widget DefinitionWidgets[] = {
    {Label, "LabLabels", {0, 2, 1, 1, Fixed}, Gridded},      {Label, "LabelSpacings", {0, 4, 1, 1, Fixed}, Gridded},
    {Label, "LabelFirstDir", {1, 0, 1, 1, Wide}, Gridded},   {Label, "LabelSecondDir", {2, 0, 1, 1, Wide}, Gridded},
    {Label, "LabelThirdDir", {3, 0, 1, 1, Wide}, Gridded},   {Editor, LabelEditors[0], {1, 1, 2, 1, Fixed}, Gridded},
    {Editor, LabelEditors[1], {2, 1, 2, 1, Fixed}, Gridded}, {Editor, LabelEditors[2], {3, 1, 2, 1, Fixed}, Gridded},
};
constexpr Parameter DefinitionParameters[] = {
    {Parameter::Length, "FirstDirSpacing", SpacingEditors[0], {1, 3, 2, 1, Filling}, StartSpacing},
    {Parameter::Length, "SecondDirSpacing", SpacingEditors[1], {2, 3, 2, 1, Filling}, StartSpacing},
    {Parameter::Length, "ThirdDirSpacing", SpacingEditors[2], {3, 3, 2, 1, Filling}, StartSpacing},
};
// Three labels form one setting, and so do three spacings, hence one lock for each group of
// editors. The spacing editors belong to parameters, so they go into the lock's last field, which
// also takes away the access to the parameters.
constexpr Lock DefinitionLocks[] = {
    {"WOS3DLabelsLock",
     {0, 1, 1, 1, Left},
     &Settings::GetInfoWorkOnSupport3DLabels,
     {"LabLabels", LabelEditors[0], LabelEditors[1], LabelEditors[2]}},
    {"WOS3DSpacingLock",
     {0, 3, 1, 1, Left},
     &Settings::GetInfoWorkOnSupport3DPrimarySpacings,
     {"LabelSpacings"},
     SpacingEditors},
};

constexpr Widget CustomWidgets[] = {
    {Label, "LabelCusto", {0, 0, 1, 1, Wide}},
    {Editor, UnitEditor, {0, 1, 1, 1, Fixed}, VEKDlgNumeric | Gridded},
    {Label, "LabelClippingFactor", {1, 0, 1, 1, Wide}, Gridded},
    {Spinner, "SpinClippingFactor", {1, 1, 1, 1, Fixed}, VEKDlgNumeric},
    {Label, "LabelMaxLine", {2, 0, 1, 1, Wide}, Gridded},
    {Spinner, "SpinMaxLine", {2, 1, 1, 1, Fixed}, VEKDlgNumeric},
};
constexpr Lock CustomLocks[] = {
    {"WOS3DLabelsUnitLock",
     {0, 2, 1, 1, Left},
     &Settings::GetInfoWorkOnSupport3DLabelsUnit,
     {"LabelCusto", UnitEditor}},
    {"WOS3DClippingFactorLock",
     {1, 2, 1, 1, Left},
     &Settings::GetInfoWorkOnSupport3DClippingFactor,
     {"LabelClippingFactor", "SpinClippingFactor"}},
    {"WOS3DNbMaxLineLock",
     {2, 2, 1, 1, Left},
     &Settings::GetInfoWorkOnSupport3DNbMaxLine,
     {"LabelMaxLine", "SpinMaxLine"}},
};

struct SpinnerRow
{
    const char* name;
    double minimum;
    double maximum;
    double step;
    const char* key;
    double (Settings::*get)() const;
};

// With these ranges the first spinner has the 9 values 2 to 10, and the second the 44 values 70,
// 80 and so on up to 500.
constexpr SpinnerRow Spinners[] = {
    {"SpinClippingFactor", 2, 10, 1, "WorkOnSupport3DClippingFactor", &Settings::GetWorkOnSupport3DClippingFactor},
    {"SpinMaxLine", 70, 500, 10, "WorkOnSupport3DNbMaxLine", &Settings::GetWorkOnSupport3DNbMaxLine},
};

VEKDlgFrame* AddSubFrame(VEKDlgFrame& parent, int row, const char* name)
{
    auto* frame = new VEKDlgFrame(&parent, name, Gridded);
    if (frame)
        frame->SetGridConstraints({row, 0, 1, 1, Filling});
    return frame;
}

} // namespace

VEKSurfacicUIWOSUSPageDlg::VEKSurfacicUIWOSUSPageDlg(VEKDialog* parent)
    : VEKSurfacicUIUSPageDlg(parent, "OnSupport", "VEKSurfacicUIWOSUSPageDlg", Repository)
{}

void VEKSurfacicUIWOSUSPageDlg::BuildWorkOnSupportPage(const VEKKFLSettings& settings)
{
    // The widgets must exist before the steps below, which look them up by name and skip those
    // they don't find.
    AddBlocks(settings);

    // The ranges move the spinners and say so, which must not be taken for the user's doing: they come first.
    for (const SpinnerRow& row : Spinners)
        if (auto* spinner = FindWidget<VEKDlgSpinner>(row.name)) {
            spinner->SetRange(row.minimum, row.maximum, row.step, VEKDlgNotifying);
            spinner->SetFormat("%d");
        }
    BindPlanarGrid();
    BindSpatialGrid();
}

void VEKSurfacicUIWOSUSPageDlg::AddBlocks(const VEKKFLSettings& settings)
{
    if (VEKDlgFrame* planar = AddBlock(0, "WOS", "I_WSupport"))
        Fill(*planar, {PlanarWidgets, PlanarParameters, PlanarLocks, Gridded}, settings);
    VEKDlgFrame* spatial = AddBlock(1, "WOS3D", "I_3DWSupport");
    VEKDlgFrame* definition = spatial ? AddSubFrame(*spatial, 0, "FraGridDef") : nullptr;
    // Without the definition frame the custom frame is not added either; the planar block stays
    // usable.
    if (!definition)
        return;
    Fill(*definition, {DefinitionWidgets, DefinitionParameters, DefinitionLocks, Gridded}, settings);
    // No parameters here: the unit editor and the spinners are plain widgets, bound with OnModify.
    if (VEKDlgFrame* custom = AddSubFrame(*spatial, 1, "FraGridCustom"))
        Fill(*custom, {CustomWidgets, {}, CustomLocks, Gridded}, settings);
}

void VEKSurfacicUIWOSUSPageDlg::BindPlanarGrid()
{
    for (const GridPair& pair : GridPairs) {
        OnParameterChange(pair.horizontal.editor, [this, &pair] {
            // The write must come first, since OnDistortionModified takes the horizontal value
            // from the settings and not from the editor. In the other order the vertical editor
            // would receive the previous value.
            WriteParameter(pair.horizontal.key, pair.horizontal.editor);
            OnDistortionModified();
        });
        OnParameterChange(pair.vertical.editor,
                          [this, &pair] { WriteParameter(pair.vertical.key, pair.vertical.editor); });
    }
    OnModify<VEKDlgToggleButton>(DistortionCheck, [this](VEKDlgToggleButton&) { OnDistortionModified(); });
}

void VEKSurfacicUIWOSUSPageDlg::BindSpatialGrid()
{
    // A change to one spacing writes all three, because the setting is a single array; the labels
    // work the same way.
    for (const char* editor : SpacingEditors)
        OnParameterChange(editor, [this] { WriteSpacings(); });
    for (const char* editor : LabelEditors)
        OnModify<VEKDlgEditor>(editor, [this](VEKDlgEditor&) { WriteLabels(); });
    OnModify<VEKDlgEditor>(UnitEditor,
                           [this](VEKDlgEditor& unit) { Write("WorkOnSupport3DLabelsUnit", unit.GetValue()); });
    for (const SpinnerRow& row : Spinners)
        OnModify<VEKDlgSpinner>(row.name, [this, &row](VEKDlgSpinner& spinner) { Write(row.key, spinner.GetValue()); });
}

void VEKSurfacicUIWOSUSPageDlg::LoadWorkOnSupportPage(const VEKKFLSettings& settings)
{
    for (const GridPair& pair : GridPairs)
        for (const GridValue& value : {pair.horizontal, pair.vertical})
            SetParameter(value.editor, value.read(settings));
    SetChecked(DistortionCheck, settings.GetWorkOnSupportDistortionsAutorisation() != 0, VEKDlgNotifying);
    // Handlers don't run during loading, so the rule is applied by hand. It comes after the loop
    // over the pairs, which would otherwise put the stored vertical values back into editors that
    // should show the horizontal ones.
    OnDistortionModified();

    const auto spacings = settings.GetWorkOnSupport3DPrimarySpacings();
    const auto labels = settings.GetWorkOnSupport3DLabels();
    for (std::size_t axis = 0; axis < spacings.size(); ++axis) {
        SetParameter(SpacingEditors[axis], spacings[axis]);
        if (auto* editor = FindWidget<VEKDlgEditor>(LabelEditors[axis]))
            editor->SetText(labels[axis]);
    }
    if (auto* unit = FindWidget<VEKDlgEditor>(UnitEditor))
        unit->SetValue(settings.GetWorkOnSupport3DLabelsUnit(), VEKDlgNotifying);
    for (const SpinnerRow& row : Spinners)
        if (auto* spinner = FindWidget<VEKDlgSpinner>(row.name))
            spinner->SetValue((settings.*row.get)(), VEKDlgNotifying);
}

// Runs at the end of loading the planar values, when the check changes and when a horizontal value
// changes. It handles both pairs each time, whichever one changed. Without settings, repository or
// check it leaves everything as it is.
void VEKSurfacicUIWOSUSPageDlg::OnDistortionModified()
{
    const VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    const auto* check = FindWidget<VEKDlgToggleButton>(DistortionCheck);
    if (!settings || !GetRepository() || !check)
        return;
    const bool allowed = check->IsChecked();
    // Loading shows what the settings hold; writing it back would make the administrator's value the user's own.
    if (!IsLoading())
        Write<VEKBoolean>("WorkOnSupportDistortionsAutorisation", allowed);

    for (const GridPair& pair : GridPairs) {
        const auto* lock = FindWidget<VEKDlgLock>(pair.verticalLock);
        VEKDialog* editor = FindWidget(pair.vertical.editor);
        // A vertical value whose lock doesn't leave it enabled keeps its own value and
        // sensitivity, even if it then differs from the horizontal one.
        if (!lock || !editor || lock->GetAssociatedSensitivity() != VEKDlgEnable)
            continue;
        editor->SetSensitivity(VEKDlgEnableIf(allowed));
        if (!allowed)
            SetParameter(pair.vertical.editor, pair.horizontal.read(*settings));
        // Loading only shows the horizontal value in the vertical editor; the user's first change stores it.
        if (!IsLoading() && GetParameter(pair.vertical.editor) != pair.vertical.read(*settings))
            WriteParameter(pair.vertical.key, pair.vertical.editor);
    }
}

void VEKSurfacicUIWOSUSPageDlg::WriteSpacings()
{
    std::array<double, SpacingEditors.size()> spacings;
    std::ranges::transform(SpacingEditors, spacings.begin(),
                           [this](const char* editor) { return GetParameter(editor); });
    if (GetRepository())
        GetRepository()->PutAttrArray("WorkOnSupport3DPrimarySpacings",
                                      BuildSafeArrayVariant(spacings.data(), spacings.size()));
}

void VEKSurfacicUIWOSUSPageDlg::WriteLabels()
{
    constexpr int WithoutCommit = 0;
    std::array<VEKUnicodeString, LabelEditors.size()> labels;
    // An editor that isn't found leaves its label empty, and the empty text is passed on with the
    // others.
    for (std::size_t axis = 0; axis < labels.size(); ++axis)
        if (const auto* editor = FindWidget<VEKDlgEditor>(LabelEditors[axis]))
            labels[axis] = editor->GetText();
    if (VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings())
        settings->SetWorkOnSupport3DLabels(labels, WithoutCommit);
}
