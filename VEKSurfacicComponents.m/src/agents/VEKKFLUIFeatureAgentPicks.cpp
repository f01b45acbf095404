// What the feature agent does with a pick, and with the features that its picks create.

#include <quorlith/agents/VEKKFLUIFeatureAgent.h>

#include <foundation/VEKTrace.h>
#include <model/VEKIDescendants.h>
#include <model/VEKINewDescendants.h>
#include <model/VEKISpecAttrAccess.h>
#include <quorlith/commands/VEKSurfacicUIDisplayer.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <scene/VEKIPathAccess.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIMechanicalTool.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKISpecImportManager.h>
#include <shape/VEKKvoBRepServices.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKYekEnvValueManager.h>
#include <shape/VEKZEBUIServices.h>
#include <shell/VEKFrmEditor.h>

namespace {

constexpr int TraceLineLength = 1024;
VEKTrace trace("KFLFEAT_ACQ", "Traces KFL Feature Agent", 0, "STDERR", TraceLineLength);

// A bit in the modifier, not a whole value: a modifier of 0x3 has it, 0x2 does not.
constexpr int ImplicitSelectionModifier = 0x1;

// Holds the function that gives the interface id rather than the id, so the table can be a
// compile-time constant and the id is fetched only when a path is searched.
struct ImplicitElement
{
    const IID& (*interfaceId)();
    const char* removedText;
};

constexpr ImplicitElement ImplicitElements[] = {
    {&VEKICharacteristicAxis::ClassId, "Il y a un axis implicite, on l'enleve du path"},
    {&VEKICharacteristicExtremity::ClassId, "Il y a un point implicite, on l'enleve du path"},
    {&VEKICharacteristicPlanarSubElement::ClassId, "Il y a un plan implicite, on l'enleve du path"},
};

// An element is refused when the mode matches its row and the dimension found by IsInfinite equals
// the row's.
struct InfiniteElement
{
    VEKKFLUIFeatureAgent::VEKInfiniteSelection refusingMode;
    const char* type;
    int dimension;
    const char* refusedText;
};

constexpr InfiniteElement InfiniteElements[] = {
    {VEKKFLUIFeatureAgent::RefuseInfiniteCurves, "VEKIKvoMonoDimResult", 1,
     "Il y a un curve infinie, on l'enleve du path"},
    {VEKKFLUIFeatureAgent::RefuseInfiniteSurfaces, "VEKIKvoBiDimResult", 2,
     "Il y a une surface infinie, on l'enleve du path"},
};

constexpr const char* FunctionalSolids[] = {"FunctionalSolid", "MainFunctionalSetSolid", "MainFunctionalSetKFLGeom"};

// A path of A and B reads "A / B / " followed by one more space; a null path reads "NULL".
std::string Dump(const VEKPathElement* path)
{
    if (!path)
        return "NULL";
    std::string text;
    for (const VEKRef<VEKBaseUnknown>& element : *path)
        text += std::string(element->IsA()) + " / ";
    return text + " ";
}

// Two ways to qualify: the element is itself a functional specification, or it is a body whose
// result is one of the functional solids. A body without a result does not qualify.
bool IsFunctional(const VEKRef<VEKBaseUnknown>& element)
{
    if (VEKPathElement::IsOfType(element.Get(), "RyqFuncSpec"))
        return true;
    const VEKIMechanicalTool_var body = element;
    const VEKISpecObject_var solid = body ? body->GetResult() : nullptr;
    return solid && std::ranges::any_of(FunctionalSolids, [&](const char* type) {
               return VEKPathElement::IsOfType(solid.GetImpl(), type);
           });
}

// Looks at the root alone, and only when the setting is 1; an empty root does not count.
bool IsPickedInInteractiveSet(const VEKPathElement& path)
{
    return VEKYekEnvValueManager::WBQ_INPUTSDISPLAY() == 1 && path[0] && path[0]->IsAKindOf("VEKISO");
}

/// A feature that stands for its members.
bool IsGroup(const VEKISpecObject_var& feature)
{
    return VEKIKFLMultiSel_var(feature) || VEKIVopNonOrderedGeometricalSet_var(feature);
}

// A group that gives no access to descendants has no members.
VEKListValVEKISpecObject_var MembersOf(const VEKISpecObject_var& group)
{
    const VEKINewDescendants_var descendants = group;
    if (!descendants)
        return {};
    VEKListValVEKISpecObject_var members =
        descendants->GetChildren(VEKISpecObject::ClassName(), VEKKeySetMechMod::GetKeyMechanicalFeature_FtrList());
    // Children beyond the number of elements are not part of the selection. Positions start at 1,
    // so with 5 children and 3 elements, positions 5 and 4 are dropped.
    if (const VEKIKFLMultiSel_var selection = group)
        for (const int count = selection->GetNumberOfElements(); members.Size() > count;)
            members.RemovePosition(members.Size());
    return members;
}

/// What is selected along with a member: the outputs of a sketch, the visible components of any other feature.
VEKListValVEKISpecObject_var CompanionsOf(const VEKISpecObject_var& member)
{
    // The outputs of a sketch are taken without the visibility test that components go through
    // below.
    if (VEKISketch_var(member)) {
        const VEKINewDescendants_var descendants = member;
        return descendants ? descendants->GetChildren(VEKI2DOutput::ClassName()) : VEKListValVEKISpecObject_var();
    }
    const VEKISpecAttrAccess_var attributes = member;
    if (!attributes)
        return {};
    VEKListValVEKISpecObject_var components = attributes->GetSpecObjects(VEKKeySetMechMod::GetKeyComponent());
    components.RemoveIf(
        [](const VEKISpecObject_var& component) { return !VEKZEBUIServices::IsSpecObjectVisible(component); });
    return components;
}

// The value comes first; the path is searched only when the value is no feature.
VEKISpecObject_var NearestFeature(VEKPathElement& path, const VEKBaseUnknown_var& value)
{
    const VEKISpecObject_var feature = value;
    return feature ? feature : path.Search<VEKISpecObject>();
}

} // namespace

// Filters the pick, then may extend it by a member of a multi-selection, which CheckPath takes off
// again. Returns null for a null or refused path; otherwise the caller receives a reference of its
// own.
VEKPathElement* VEKKFLUIFeatureAgent::PrecheckPath(VEKPathElement* path)
{
    if (trace.IsActive())
        trace.TraPrint("entree PrecheckPath : " + Dump(path));

    // Cleared at the start of each pick, so that a refused one cannot leave CheckPath an element
    // from the pick before.
    _multiSelectionElement = nullptr;
    VEKRef<VEKPathElement> checked = path ? FilterPath(*path) : nullptr;
    if (checked)
        AppendAcceptedMember(*checked);

    if (trace.IsActive())
        trace.TraPrint("sortie PrecheckPath : " + (checked ? Dump(checked.Get()) : ""));
    return checked.Detach();
}

// The order matters: implicit elements go first, so the tests that follow see the path without
// them, and refusals come before the functional context is followed, so a refused pick does not
// change it.
VEKRef<VEKPathElement> VEKKFLUIFeatureAgent::FilterPath(VEKPathElement& path)
{
    RemoveImplicitElements(path);
    if (IsRefusedAsInfinite(path) || WouldSelectEnclosingSet(path))
        return nullptr;
    if (_functionalMode != 0)
        FollowFunctionalContext(path);
    // When the conversion gives no path, the picked one is used as it is.
    if (IsPickedInInteractiveSet(path))
        if (VEKRef<VEKPathElement> modelPath = VEKSurfacicUIDisplayer::ConvertFromISOPath(&path))
            return modelPath;
    return VEKShare(&path);
}

void VEKKFLUIFeatureAgent::RemoveImplicitElements(VEKPathElement& path) const
{
    // ImplicitAlways keeps implicit elements and ImplicitNever removes them, whatever the modifier
    // says. In other modes the modifier bit decides.
    const bool askedFor = (GetModifier() & ImplicitSelectionModifier) != 0;
    if (_implicitMode == ImplicitAlways || (_implicitMode != ImplicitNever && askedFor))
        return;
    for (const ImplicitElement& kind : ImplicitElements) {
        // One search per kind, so at most one axis, one extremity and one planar element leave the
        // path. The reference keeps the element alive while it is taken out.
        if (const VEKRef<VEKBaseUnknown> element = path.Search(kind.interfaceId())) {
            path.RemoveElement(element.Get());
            trace.TraPrint(kind.removedText);
        }
    }
}

bool VEKKFLUIFeatureAgent::IsRefusedAsInfinite(const VEKPathElement& path) const
{
    for (const InfiniteElement& kind : InfiniteElements) {
        // RefuseInfinite tests both rows, RefuseInfiniteCurves and RefuseInfiniteSurfaces one
        // each, and other modes none.
        if (_infiniteMode != kind.refusingMode && _infiniteMode != RefuseInfinite)
            continue;
        const VEKRef<VEKPathElement> subPath = path.GetSubPath(kind.type);
        // The result is a dimension, not a flag: 2 refuses the path under the surface row, but
        // would not match the curve row, which wants 1.
        if (subPath && VEKPyvUtilitiesBody::IsInfinite(subPath->GetLeaf()) == kind.dimension) {
            trace.TraPrint(kind.refusedText);
            return true;
        }
    }
    return false;
}

/// Every path goes through a geometrical set, so a click on an element of the wrong type would select the whole set.
bool VEKKFLUIFeatureAgent::WouldSelectEnclosingSet(VEKPathElement& path) const
{
    if (!_multiSelectionMode || !TakesMany())
        return false;
    const VEKIVopNonOrderedGeometricalSet_var set = path.Search<VEKIVopNonOrderedGeometricalSet>();
    // A path that ends at the set is a deliberate choice of the set, and passes.
    if (!set || set == path.GetLeaf())
        return false;
    int matches = 0;
    const VEKRef<VEKPathElement> accepted = path.GetSubPath(GetOrderedTypeList(), matches);
    // For a path part / set / curve where only sets are accepted, the accepted part ends at the
    // set, so the click is refused. If curves are accepted too and the accepted part ends at the
    // curve, it passes.
    return accepted && matches > 0 && set == accepted->GetLeaf();
}

void VEKKFLUIFeatureAgent::FollowFunctionalContext(const VEKPathElement& path)
{
    // The exchange stores the new state and returns the old one, so that only a change of context
    // has an effect; further picks in the same context leave the behaviors alone.
    const bool wasInContext = std::exchange(_inFunctionalContext, std::ranges::any_of(path, IsFunctional));
    if (_inFunctionalContext && !wasInContext)
        SetAgentBehavior(KvoInitialFeatureSupport | KvoPermanentBody | KvoMonoFond | KvoFunctionalFeaturization,
                         GetFeaturizationSupport(), GetFeaturizationMode());
    else if (wasInContext && !_inFunctionalContext)
        PutBehaviors(UsualBehavior);
}

/// Until CheckPath, the path of a multi-selection ends at a member, so that it passes for one of the member's type.
void VEKKFLUIFeatureAgent::AppendAcceptedMember(VEKPathElement& path)
{
    // Applies only when multi-selections are accepted as such; otherwise the path stays as picked.
    const VEKIKFLMultiSel_var selection = path.GetLeaf();
    if (!selection || !GetOrderedTypeList().Contains(VEKIKFLMultiSel::ClassName()))
        return;
    // Noted even if no member matches below. The path then still ends at the selection, and
    // CheckPath has nothing to remove.
    _multiSelectionElement = path.GetLeaf();

    const VEKListValVEKISpecObject_var members = MembersOf(selection);
    // The order of types outweighs that of members: with types A, B and members b1, a1, the member
    // a1 is appended. One match is enough.
    for (const VEKString& type : GetOrderedTypeList()) {
        for (const VEKISpecObject_var& member : members) {
            if (VEKPathElement::IsOfType(member.GetImpl(), type.CStr())) {
                path.AddChildElement(member.Get());
                return;
            }
        }
    }
}

VEKPathElement* VEKKFLUIFeatureAgent::CheckPath(VEKPathElement* path, int valuating)
{
    // Taken and cleared in one step, so the member is removed at most once for each precheck.
    const VEKBaseUnknown* selection = std::exchange(_multiSelectionElement, nullptr);
    // Removes the leaf only if the selection is in the path and is not itself the leaf; this
    // spares a path that was not extended. It comes before the base check, which must see the
    // selection and not the member.
    if (selection && path && path->FindElement(selection) && path->GetLeaf() != selection)
        path->RemoveElement(path->GetLeaf());
    return VEKFeatureAgent::CheckPath(path, valuating);
}

VEKPathElement* VEKKFLUIFeatureAgent::ExtraProcessPath(VEKPathElement* path, int valuating, VEKBaseUnknown_var value)
{
    // Only picks that created something in context are recorded, for RemoveImportedObjects to
    // clean up. One feature is noted per pick, even if several elements were created.
    if (path && ElementInContext(path) && HowManyElementsCreated(path) > 0)
        if (const VEKISpecObject_var feature = NearestFeature(*path, value))
            _importedFeatures.Append(feature);
    return VEKDuxPartAgent::ExtraProcessPath(path, valuating, value);
}

VEKSO* VEKKFLUIFeatureAgent::GetListOfValues()
{
    // The expansion works on this very set, so the caller gets the base's own object with the
    // groups replaced by their members.
    VEKSO* values = VEKPathElementAgent::GetListOfValues();
    if (!values || !_multiSelectionMode)
        return values;

    // On the values as they are now: an expansion may take out any of the later ones, and what it adds is final.
    for (const VEKRef<VEKBaseUnknown>& value : values->GetElements())
        if (int position = values->Locate(value.Get()); position >= 0)
            ValidateMultiSelection(VEKQuery<VEKPathElement>(value.Get()), values, position);
    // Announces in one go the highlights that AddMembers added without notice.
    if (const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor())
        editor->GetHSO()->EndAddElements();
    return values;
}

// Replaces a group in the set by its members; any other path leaves set and index alone.
// AddMembers calls it again for groups within groups, so the index has to stay right across
// several removals.
void VEKKFLUIFeatureAgent::ValidateMultiSelection(VEKPathElement* path, VEKSO* set, int& ioIndex)
{
    const VEKISpecObject_var group = path ? path->GetLeaf() : nullptr;
    VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!set || !IsGroup(group) || !editor)
        return;

    const VEKRef<VEKPathElement> held = VEKShare(path); // The sets may be its only holders.
    editor->GetCSO()->RemoveElement(path);
    editor->GetHSO()->RemoveElement(path);
    if (const int position = set->Locate(path); position >= 0) {
        set->RemoveElement(path);
        // Keeps the index on the same element, or on the one before if that was the one removed.
        // With index 3, a removal at 1 gives 2, while one at 5 leaves 3.
        if (position <= ioIndex)
            --ioIndex;
    }
    AddMembers(group, *set, ioIndex, *editor);
}

void VEKKFLUIFeatureAgent::AddMembers(const VEKISpecObject_var& group, VEKSO& set, int& ioIndex, VEKFrmEditor& editor)
{
    const VEKISpecImportManager_var importer = VEKGuiBasicUtilitiesServices::GetCurrentPart();
    if (!importer)
        return;
    const VEKPathElement activeObject = editor.GetUIActiveObject();
    const VEKPathElement activePath = editor.GetUIActivePath();
    // Imports the member in the context of the active object and selects what the import gives,
    // not the member's own path. A failed or empty import skips that member and the others go on.
    const auto select = [&](VEKPathElement& path) {
        VEKBaseUnknown_var selected;
        VEKUnicodeString reason;
        if (FAILED(importer->Import(path, activeObject, activePath, selected, reason)) || !selected)
            return;
        set.AddElement(selected.Get());
        // Announced with the others once the expansion ends; the stored selection keeps what this one added.
        if (editor.GetHSO()->AddElement(selected.Get(), 0))
            _storedSelection->AddElement(selected.Get());
    };

    // The next one to visit is the last, so a member's companions come right after it, in reverse order.
    VEKListValVEKISpecObject_var waiting = MembersOf(group);
    // For members A, B, C the list becomes C, B, A and A is visited first. If A has companions x
    // and y, the list is then C, B, x, y, so the visits run A, y, x, B, C.
    std::ranges::reverse(waiting);
    while (!waiting.IsEmpty()) {
        const VEKISpecObject_var member = waiting.Last();
        waiting.RemovePosition(waiting.Size());
        // A nested group brings no companions; its members are expanded by the recursive call
        // instead. Companions of plain members join the waiting list and bring their own in turn.
        const bool nested = IsGroup(member);
        if (!nested)
            waiting.Append(CompanionsOf(member));

        const VEKIPathAccess_var access = member;
        const VEKRef<VEKPathElement> path = access ? access->GetPathElement() : nullptr;
        if (nested)
            ValidateMultiSelection(path.Get(), &set, ioIndex);
        else if (path && IsOfAcceptedType(member) && !set.IsMember(path.Get()))
            select(*path);
    }
}

// Follows the agent's list of types at the time of the call; an empty list accepts nothing.
bool VEKKFLUIFeatureAgent::IsOfAcceptedType(const VEKISpecObject_var& feature) const
{
    return std::ranges::any_of(GetOrderedTypeList(), [&](const VEKString& type) {
        return VEKPathElement::IsOfType(feature.GetImpl(), type.CStr());
    });
}

void VEKKFLUIFeatureAgent::RemoveImportedObjects(VEKBoolean onlyUnused)
{
    // Walks a copy, so a removal that alters the recorded list cannot disturb the loop.
    for (const VEKISpecObject_var& feature : VEKListValVEKISpecObject_var(_importedFeatures)) {
        // Asked just before each removal, so users that went earlier in the loop no longer count.
        if (onlyUnused && !MustBeRemoved(feature))
            continue;
        // Must be fetched before the removal, after which the feature can no longer be asked.
        const VEKIDescendants_var father = feature->GetFather();
        VEKPyvUtilitiesServices::Remove(feature);
        if (!father || father->GetNumberOfChildren() > 0)
            continue;
        const VEKIPrtPart_var part = VEKGuiBasicUtilitiesServices::GetCurrentPart();
        // A father left without children goes too, except the part's main body. Without a current
        // part that cannot be told, so the father stays.
        if (!part || father != part->GetMainTool())
            VEKPyvUtilitiesServices::Remove(father);
    }
}

// The list of examined features is passed by value: each branch of the recursion knows its own
// ancestors, and what one branch examines does not show in another.
VEKBoolean VEKKFLUIFeatureAgent::MustBeRemoved(const VEKISpecObject_var& feature, VEKListValVEKISpecObject_var examined)
{
    VEKListPtrVEKSpecPointing pointings;
    // A feature that is null, already under examination or unable to list its pointings is kept.
    // Stopping at examined ones ends the recursion when features point at each other.
    if (!feature || examined.Contains(feature) || FAILED(feature->GetPointings(pointings)))
        return VEKFalse;
    examined.Append(feature);

    // One pointing is the father's. A B-rep feature that is about to go itself is no user.
    const auto isUser = [&examined](const VEKSpecPointing& pointing) {
        const VEKISpecObject_var& user = pointing.GetAccess();
        return user && !(VEKKvoBRepServices::IsInsideBRepFeature(user) && MustBeRemoved(user, examined));
    };
    // With pointings from the father, a B-rep feature that will go and a plain feature, two users
    // remain and the feature is kept. Without the plain one, only the father counts and it is
    // removed.
    return pointings.Size() <= 1 || std::ranges::count_if(pointings, isUser) <= 1;
}
