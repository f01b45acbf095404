/*
 * Describes the "General" settings page as constant tables and turns them into widgets, callbacks
 * and setting writes. AddBlocks makes the blocks that are offered, the binding steps then tie each
 * editor or button to a setting key, and LoadGeneralPage copies the current settings back into the
 * widgets. Widgets are found by name throughout, so one name constant links the layout, lock and
 * setting tables. Parameters, checks and smoothing buttons write by key, whereas the section lists
 * go straight to the settings controller.
 */
#include "VEKSurfacicUIBaseUSPageDlg.h"

#include <model/VEKIContainer.h>
#include <model/VEKISpecObject.h>
#include <model/VEKModify.h>
#include <model/VEKVisManager.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <shape/VEKIKFLAxisLineVisuServices.h>
#include <shape/VEKYekEnvValueManager.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgToggleButton.h>
#include <widgets/VEKDlgToolsOptionsFrame.h>

#include <unordered_set>

using namespace VEKSettingsRows;

namespace {

constexpr const char* MergingDistance = "FrameParmMergingDistance";
constexpr const char* Deviation = "FrameParmDeviation";
constexpr const char* LayDownCheck = "TolerantLayDownCheckButton";
constexpr const char* AxisLineCheck = "AxisLineCheckButton";
constexpr const char* GroupCheck = "GroupInputCheckButton";
constexpr const char* AnalysisCheck = "TempAnalysisDefaultCheckButton";
constexpr const char* InheritanceCheck = "InheritGPBtn";
constexpr const char* AdministratorList = "SectionListAdmin";
constexpr const char* UserList = "SectionListUser";

/// A button's position is the smoothing type that it stands for.
constexpr std::array SmoothingButtons = {"NoneButton", "G1Button", "G2Button"};

// A cell reads row, column, columns spanned, rows spanned and attachment. Column 0 stays free for
// the locks, and the parameter editors fill the gaps from column 2: {1, 2, 3, 1} covers columns 2
// to 4 of row 1.
constexpr Widget ToleranceWidgets[] = {
    {Separator, "Sepa1", {0, 1, 3, 1, Wide}},         {Label, "LabMergingDistance", {1, 1, 1, 1, Wide}},
    {Check, LayDownCheck, {2, 1, 1, 1, Left}},        {Separator, "Sepa2", {3, 1, 3, 1, Wide}},
    {Label, "LabSmoothingType", {4, 1, 1, 1, Wide}},  {Radio, SmoothingButtons[0], {4, 2, 1, 1, Left}},
    {Radio, SmoothingButtons[1], {4, 3, 1, 1, Left}}, {Radio, SmoothingButtons[2], {4, 4, 1, 1, Left}},
    {Label, "LabDeviation", {5, 1, 1, 1, Wide}},
};
// The second name of a row is both the widget name of the editor and the key under which its
// parameter is kept. AddParameters multiplies the two numbers by the unit length of the current
// part, so 0.001 stays 0.001 only where that length is 1.
constexpr Parameter ToleranceParameters[] = {
    {Parameter::Length, "MergingDistance", MergingDistance, {1, 2, 3, 1, Filling}, 0.001, 0.001},
    {Parameter::Length, "MaximumDeviation", Deviation, {5, 2, 3, 1, Filling}, 0.001, 0.01},
};
// Plain widgets go in the first list of names and parameter editors in the second, because a lock
// must also change the user access of a parameter and not just the state of its editor.
constexpr Lock ToleranceLocks[] = {
    {"TMMergingDistanceLock",
     {1, 0, 1, 1, Left},
     &Settings::GetInfoTMMergingDistance,
     {"LabMergingDistance"},
     {MergingDistance}},
    {"TolerantLayDownStateLock", {2, 0, 1, 1, Left}, &Settings::GetInfoTMTolerantLayDownState, {LayDownCheck}},
    {"TMSmoothingTypeLock",
     {4, 0, 1, 1, Left},
     &Settings::GetInfoTMSmoothingType,
     {SmoothingButtons[0], SmoothingButtons[1], SmoothingButtons[2], "LabSmoothingType"}},
    {"TMDeviationLock", {5, 0, 1, 1, Left}, &Settings::GetInfoTMDeviation, {"LabDeviation"}, {Deviation}},
};

/// The rows of a block that holds one check button.
struct SingleCheck
{
    Widget widgets[2];
    Lock locks[1];

    // The check button is in row 0, so a lockRow of 1 puts the lock one row below it and 0 puts it
    // beside it. The check name is used for the widget and again in the lock, which keeps the two
    // in step.
    constexpr SingleCheck(const char* check, const char* lock, int lockRow, decltype(Lock::getInfo) getInfo)
        : widgets{{Check, check, {0, 1, 1, 1, Left}}, {Label, "", {0, 2, 1, 1, Left}}},
          locks{{lock, {lockRow, 0, 1, 1, Left}, getInfo, {check}}}
    {}
    // The frame refers to the arrays of this object, so the object must outlive it. The constants
    // below do, as they exist for the whole run.
    constexpr Frame Rows() const { return {widgets, {}, locks}; }
};

constexpr SingleCheck AxisLine(AxisLineCheck, "AxisLineVisuOption", 1, &Settings::GetInfoAxisLineVisuOption);
constexpr SingleCheck Groups(GroupCheck, "GroupOption", 1, &Settings::GetInfoGroupInputOption);
constexpr SingleCheck Analysis(AnalysisCheck, "TempAnalysisOption", 1, &Settings::GetInfoTempAnalysisDefaultBehavior);
constexpr SingleCheck Inheritance(InheritanceCheck, "InheritGPLck", 0, &Settings::GetInfoInheritGPMode);

constexpr Widget SectionWidgets[] = {
    {Label, "AdminLabel", {0, 1, 1, 1, Left}},
    {Label, "   ", {0, 2, 1, 1, Left}},
    {Label, "UserLabel", {0, 3, 1, 1, Left}},
    {Editor, AdministratorList, {1, 1, 1, 1, Left}, VEKDlgEditorManyLines},
    {Editor, UserList, {1, 3, 1, 1, Right}, VEKDlgEditorManyLines},
};
constexpr Lock SectionLocks[] = {
    {"AdminListLock", {0, 0, 1, 1, Left}, &Settings::GetInfoAdminSectionNameList, {AdministratorList}},
};

// Ties a section editor to the getter and setter of its list, so that loading and writing can
// treat both lists alike.
struct SectionList
{
    const char* editor;
    VEKListValVEKUnicodeString (Settings::*get)() const;
    HRESULT (Settings::*set)(const VEKListValVEKUnicodeString&);
};

// There must be exactly two rows: OnSectionListModified finds the opposite list as 1 - list, so 0
// and 1 pair up, while a third row would give index -1.
constexpr SectionList SectionLists[] = {
    {AdministratorList, &Settings::GetAdminSectionNameList, &Settings::SetAdminSectionNameList},
    {UserList, &Settings::GetUserSectionNameList, &Settings::SetUserSectionNameList},
};
constexpr int SectionListWidth = 15;
constexpr int SectionListHeight = 18;

// Declared early because CheckSettings needs its address before the definition.
void RedrawAxisLines();

/// The settings that a parameter editor writes, as a double.
struct ParameterSetting
{
    const char* editor;
    const char* key;
};

constexpr ParameterSetting ParameterSettings[] = {
    {MergingDistance, "TMMergingDistance"},
    {Deviation, "TMDeviation"},
};

/// The settings that a check button writes, 1 when it is checked and 0 otherwise, with the type of the setting.
struct CheckSetting
{
    // Selects the type with which the value is written: VEKBoolean for Byte and short for Short.
    // It has to agree with the type of the setting behind the key.
    enum Type
    {
        Byte,
        Short
    };

    const char* button;
    const char* key;
    Type type;
    // Optional step to run after the setting is written; null means that nothing follows.
    void (*afterWriting)() = nullptr;
};

constexpr CheckSetting CheckSettings[] = {
    {LayDownCheck, "TMTolerantLayDownState", CheckSetting::Byte},
    {AxisLineCheck, "AxisLineVisuOption", CheckSetting::Short, RedrawAxisLines},
    {GroupCheck, "GroupInputOption", CheckSetting::Short},
    {AnalysisCheck, "KFLTempAnalysisDefaultBehavior", CheckSetting::Byte},
    {InheritanceCheck, "InheritGPMode", CheckSetting::Short},
};

// The answer is kept from the first call, so a later change of the variable has no effect in the
// running process.
bool OffersInheritance()
{
    static const bool offered = VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_WBQ_INHERIT_GP_UI");
    return offered;
}

// Asked afresh on every call, both when the page is built and when it is loaded, so the two
// answers need not agree. The loading code therefore still checks that each editor exists.
bool OffersSections()
{
    return VEKYekEnvValueManager::WBQ_SECTION_PROJECT() != 0;
}

struct Block
{
    const char* name;
    const char* icon;
    Frame rows;
    // Null marks a block that belongs on every page. A function makes the block optional, and it
    // is asked each time a page is built.
    bool (*isOffered)() = nullptr;
    VEKDlgStyle style = VEKDlgPlain;
};

/// A block keeps its row of the page also when one above it is left out.
constexpr Block Blocks[] = {
    {"TM", "I_CurveSmooth", {ToleranceWidgets, ToleranceParameters, ToleranceLocks}},
    {"AxisLine", "I_AxisLine", AxisLine.Rows()},
    {"Groups", "I_CollapseGroup", Groups.Rows()},
    {"TemporaryAnalysis", "I_TemporaryAnalysis", Analysis.Rows()},
    {"InheritGPFrm", "", Inheritance.Rows(), OffersInheritance, VEKDlgToolsOptionsFrame::WithoutIcon},
    {"SectionsFrame", "I_KFLSection", {SectionWidgets, {}, SectionLocks}, OffersSections},
};

// Updates each member of the current container that offers the axis line interface, then refreshes
// the views. Without a current container the list stays empty and only the refresh is done.
void RedrawAxisLines()
{
    VEKListValVEKISpecObject_var members;
    if (const VEKIContainer_var container = VEKGuiBasicUtilitiesServices::GetCurrentContainer())
        container->ListMembers({}, members);
    for (const VEKISpecObject_var& member : members)
        if (const VEKIKFLAxisLineVisuServices_var axisLine = member)
            axisLine->UpdateVisualization(VEKTrue);
    VEKSurfacicUIBaseUSPageDlg::RefreshViews();
}

// Replaces the whole content of the editor. The names are taken by value, so the sorting leaves
// the caller's list as it was.
void ShowSorted(VEKDlgEditor& editor, VEKListValVEKUnicodeString names)
{
    editor.ClearLine();
    std::sort(names.begin(), names.end());
    for (const VEKUnicodeString& name : names)
        editor.SetLine(name);
}

} // namespace

VEKSurfacicUIBaseUSPageDlg::VEKSurfacicUIBaseUSPageDlg(VEKDialog* parent)
    : VEKSurfacicUIUSPageDlg(parent, "General", "VEKSurfacicUIBaseUSPageDlg", Repository)
{}

void VEKSurfacicUIBaseUSPageDlg::RefreshViews()
{
    VEKModify everything(nullptr);
    VEKVisManager::GetVisManager()->Commit(everything);
}

// The order matters. The blocks come first, because everything after them looks widgets up by
// name, and the starting states are set before the callbacks are bound, so that they are not
// written as if the user had chosen them.
void VEKSurfacicUIBaseUSPageDlg::BuildGeneralPage(const VEKKFLSettings& settings)
{
    AddBlocks(settings);
    SetChecked(SmoothingButtons.front(), true);
    SetChecked(AxisLineCheck, true);
    for (const SectionList& list : SectionLists)
        if (auto* editor = FindWidget<VEKDlgEditor>(list.editor)) {
            editor->SetVisibleTextWidth(SectionListWidth);
            editor->SetVisibleTextHeight(SectionListHeight);
        }

    // Without a repository the page is still shown, but no change on it is bound to a setting, the
    // section lists included.
    if (!GetRepository())
        return;
    // The callbacks hold a reference to the row beyond this loop. That works because the row is an
    // element of a table at namespace scope and not a local copy.
    for (const ParameterSetting& row : ParameterSettings)
        OnParameterChange(row.editor, [this, &row] { WriteParameter(row.key, row.editor); });
    for (const CheckSetting& row : CheckSettings)
        OnModify<VEKDlgToggleButton>(row.button, [this, &row](VEKDlgToggleButton& check) {
            if (row.type == CheckSetting::Short)
                Write<short>(row.key, check.IsChecked());
            else
                Write<VEKBoolean>(row.key, check.IsChecked());
            // Comes after the write, so that the redraw of the axis lines starts when the new
            // option is already in place.
            if (row.afterWriting)
                row.afterWriting();
        });
    BindSmoothingButtons();
    BindSectionEditors();
}

void VEKSurfacicUIBaseUSPageDlg::AddBlocks(const VEKKFLSettings& settings)
{
    // The row counter also advances over blocks that are not offered: without "InheritGPFrm" at
    // row 4, "SectionsFrame" still goes to row 5.
    for (int row = 0; row < std::ssize(Blocks); ++row) {
        const Block& block = Blocks[row];
        const bool optional = block.isOffered != nullptr;
        if (optional && !block.isOffered())
            continue;
        // When a frame cannot be made, an optional block is passed over, but a block without
        // isOffered ends the building of the page.
        if (VEKDlgFrame* frame = AddBlock(row, block.name, block.icon, block.style))
            Fill(*frame, block.rows, settings);
        else if (!optional)
            return;
    }
}

void VEKSurfacicUIBaseUSPageDlg::BindSmoothingButtons()
{
    // The captured copy takes the value before the increment, so the buttons hold 0, 1 and 2 in
    // table order. Reordering SmoothingButtons would change the stored numbers.
    for (long type = 0; const char* button : SmoothingButtons)
        OnModify<VEKDlgToggleButton>(button, [this, type = type++](VEKDlgToggleButton& radio) {
            // Only the button that is now checked writes, so a notification from the one that was
            // switched off cannot overwrite the new type.
            if (radio.IsChecked())
                Write("TMSmoothingType", type);
        });
}

void VEKSurfacicUIBaseUSPageDlg::BindSectionEditors()
{
    // The index is captured instead of the row, because the handler also needs the opposite list.
    for (int list = 0; list < std::ssize(SectionLists); ++list)
        OnModify<VEKDlgEditor>(SectionLists[list].editor, [this, list](VEKDlgEditor&) { OnSectionListModified(list); });
}

// Reached through Load, which holds back the callbacks meanwhile, so showing a value does not
// write it again.
void VEKSurfacicUIBaseUSPageDlg::LoadGeneralPage(const VEKKFLSettings& settings)
{
    SetParameter(Deviation, settings.GetTMDeviationValue());
    SetParameter(MergingDistance, settings.GetTMMergingDistanceValue());
    SetChecked(LayDownCheck, settings.GetTMTolerantLayDownState() != 0);
    const int smoothing = settings.GetTMSmoothingType();
    // A type outside the table falls back to the first button: 2 checks "G2Button", while 3 and -1
    // both check "NoneButton".
    SetChecked(SmoothingButtons[smoothing > 0 && smoothing < std::ssize(SmoothingButtons) ? smoothing : 0], true);
    SetChecked(AxisLineCheck, settings.GetAxisLineVisuOption() == 1);
    SetChecked(GroupCheck, settings.GetGroupInputOption() == 1);
    SetChecked(AnalysisCheck, settings.GetTempAnalysisDefaultBehavior() == 1);
    // If the inheritance block was left out, SetChecked finds no button and does nothing, so no
    // test is needed here.
    SetChecked(InheritanceCheck, settings.GetInheritGPMode() == 1);

    if (OffersSections())
        for (const SectionList& list : SectionLists)
            if (auto* editor = FindWidget<VEKDlgEditor>(list.editor))
                ShowSorted(*editor, (settings.*list.get)());
}

/// A name may stand once, and in one list only. The editor keeps what was typed until the page is loaded again.
void VEKSurfacicUIBaseUSPageDlg::OnSectionListModified(int list)
{
    VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    const auto* edited = FindWidget<VEKDlgEditor>(SectionLists[list].editor);
    // May be null, in which case only repeats within the edited list are dropped.
    const auto* other = FindWidget<VEKDlgEditor>(SectionLists[1 - list].editor);
    if (!settings || !edited)
        return;

    // Starts with the names of the other list and grows with each accepted line. If the other list
    // holds "A" and the lines read "A", "B", an empty line and "B", only the first "B" is stored.
    std::unordered_set<std::string> taken;
    for (int line = 0; other && line < other->GetLineCount(); ++line)
        taken.insert(other->GetLine(line).Str());
    VEKListValVEKUnicodeString names;
    for (int line = 0; line < edited->GetLineCount(); ++line)
        if (const VEKUnicodeString name = edited->GetLine(line); !name.IsEmpty() && taken.insert(name.Str()).second)
            names.Append(name);
    // The complete list is set on each modification, so a line that was deleted in the editor also
    // disappears from the setting.
    std::invoke(SectionLists[list].set, settings, names);
}
