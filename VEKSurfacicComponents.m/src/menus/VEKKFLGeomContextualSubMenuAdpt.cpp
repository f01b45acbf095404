/*
 * Builds the linked chain of commands that forms a feature's contextual sub-menu.
 * GetContextualSubMenu finds the feature's availability interface, drops the old chain and lets a
 * Builder walk a table of rows in menu order. A row whose question is answered with yes adds its
 * entries behind the last one, and Follow keeps both ends of the chain up to date. The father's
 * entries close the chain.
 */
#include <quorlith/menus/VEKKFLGeomContextualSubMenuAdpt.h>

#include <model/VEKIEdit.h>
#include <model/VEKISpecObject.h>
#include <shape/VEKIExternalLink.h>
#include <shape/VEKIKFLApplicativeContextualSubMenu.h>
#include <shape/VEKIKFLContextualMenuAvailability.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKISurfacicCopyNode.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKYekEnvValueManager.h>
#include <shell/VEKCmdSeparator.h>
#include <shell/VEKCommandHeader.h>

/// Builds one chain for one feature.
class VEKKFLGeomContextualSubMenuAdpt::Builder
{
public:
    using Availability = VEKIKFLContextualMenuAvailability;

    // The feature is the object behind the availability interface. Both are kept without a
    // reference, which suffices for a builder that lives for a single call.
    explicit Builder(Availability& availability) : _availability(availability), _feature(availability.GetImpl()) {}

    VEKRef<VEKCmdAccess> Build();

private:
    using Question = HRESULT (Availability::*)(VEKBoolean&);

    /// What one question allows: a starter, an entry of the part modeler, or entries that depend on the feature.
    struct Row
    {
        Question question; ///< Null for always.
        // Each row sets exactly one of header, partEntry and entries. A row with none of them
        // would make Add call through a null pointer.
        const char* header = nullptr;
        VEKRef<VEKCmdAccess> (*partEntry)(VEKCmdAccess* last) = nullptr;
        void (Builder::*entries)() = nullptr;
    };

    bool Offers(Question question) const;
    void Add(const Row& row);
    void Append(const VEKString& header) { Follow(AddStarter(_last, header)); }
    // Entries made here must pass through this call, because the next one is hung on _last.
    void Follow(const VEKRef<VEKCmdAccess>& added) { UpdateFirstAndLast(added.Get(), _first, _last); }

    void AddSeparator();
    void AddLinkEntries();
    void AddAxisSystemEntry();
    void AddSectionEntries();
    void AddGraphicPropertiesEntry();
    void AddFathersEntries();
    bool CanInheritGraphicProperties() const;

    Availability& _availability;
    VEKBaseUnknown* _feature;
    // Holds the chain by its head, while _last is a plain pointer into the same chain.
    VEKRef<VEKCmdAccess> _first;
    VEKCmdAccess* _last = nullptr;
};

VEKCmdAccess* VEKKFLGeomContextualSubMenuAdpt::GetContextualSubMenu()
{
    // A feature without this interface gets no sub-menu, and the return comes before
    // RemoveOldChain, so an earlier chain is left in place.
    const VEKIKFLContextualMenuAvailability_var availability = GetImpl();
    if (!availability)
        return nullptr;
    RemoveOldChain();
    return KeepChain(Builder(*availability).Build());
}

VEKRef<VEKCmdAccess> VEKKFLGeomContextualSubMenuAdpt::Builder::Build()
{
    // The order of the rows is the order of the menu. Rows without a question always run, but the
    // functions behind some of them make tests of their own.
    static constexpr Row Menu[] = {
        {.entries = &Builder::AddSeparator},
        {.question = &Availability::IsEditFormulaAvailable, .partEntry = AddEditFormulaItem},
        {.question = &Availability::IsExternalLinkAvailable, .entries = &Builder::AddLinkEntries},
        {.question = &Availability::IsActivateAvailable, .partEntry = AddActiveInactiveItem},
        {.question = &Availability::IsReorderAvailable, .partEntry = AddReorderItem},
        {.question = &Availability::IsIsolateAvailable, .partEntry = AddIsolateItem},
        {.question = &Availability::IsChangeBodyAvailable, .header = "VEKTorvaneChangeBody"},
        {.question = &Availability::IsUpdateLinkAvailable, .partEntry = AddUpdateLinkItem},
        {.header = "PrtResetProp"},
        {.question = &Availability::IsCheckerAvailable, .header = "VEKKFLUIChecker"},
        {.question = &Availability::IsAxisSystemCurrencyAvailable, .entries = &Builder::AddAxisSystemEntry},
        {.question = &Availability::IsInsertInNewBodyAvailable, .header = "InsertInNewBody"},
        {.question = &Availability::IsEditParmAvailable, .partEntry = AddEditParmItem},
        {.question = &Availability::IsUpgradeAvailable, .partEntry = AddUpgradeItem},
        {.header = "BulkRename"},
        {.partEntry = AddFeatureStructureCmpEditItem},
        {.question = &Availability::IsInsertBodyWithAddedVolumeAvailable, .header = "InsertBodyWithAddedVolume"},
        {.entries = &Builder::AddSectionEntries},
        {.entries = &Builder::AddGraphicPropertiesEntry},
        {.entries = &Builder::AddFathersEntries},
    };
    for (const Row& row : Menu)
        if (!row.question || Offers(row.question))
            Add(row);
    return _first;
}

bool VEKKFLGeomContextualSubMenuAdpt::Builder::Offers(Question question) const
{
    // A question that fails, or that succeeds without writing, counts as not offered.
    VEKBoolean offered = VEKFalse;
    return SUCCEEDED((_availability.*question)(offered)) && offered;
}

void VEKKFLGeomContextualSubMenuAdpt::Builder::Add(const Row& row)
{
    if (row.header)
        Append(row.header);
    else if (row.partEntry)
        Follow(row.partEntry(_last));
    else
        (this->*row.entries)();
}

// The separator is made without reference to _last, which fits its place as the first row. If the
// feature is not editable, the chain is still empty and the next entry starts it.
void VEKKFLGeomContextualSubMenuAdpt::Builder::AddSeparator()
{
    // It parts the entries below from the host's entry for editing, which only an editable feature has.
    if (VEKQuery<VEKIEdit>(_feature))
        Follow(VEKMake<VEKCmdSeparator>("Separator1", VEKCmdAccess::Volatile));
}

void VEKKFLGeomContextualSubMenuAdpt::Builder::AddLinkEntries()
{
    if (const VEKIExternalLink_var link = _feature)
        AddLinkItems(_last, *link, _first, _last);
}

void VEKKFLGeomContextualSubMenuAdpt::Builder::AddAxisSystemEntry()
{
    const VEKIKvo3DAxisSystem_var axisSystem = _feature;
    if (!axisSystem)
        return;
    // Starts as false, so an axis system that gives no answer is offered the command that makes it
    // current.
    VEKBoolean current = VEKFalse;
    axisSystem->IsCurrent(current);
    Append(current == VEKTrue ? "SetNotCurrent3DAxisSystem" : "SetCurrent3DAxisSystem");
}

void VEKKFLGeomContextualSubMenuAdpt::Builder::AddSectionEntries()
{
    // The environment setting is tested first, so the feature is not asked when it is 0. The
    // question stands here and not in the table because both conditions must hold.
    if (VEKYekEnvValueManager::WBQ_SECTION_PROJECT() == 0 || !Offers(&Availability::IsSectionAvailable))
        return;
    Append("VEKQelEditSectionInSketcherHdr");
    Append("VEKQelGetComponentsSectionHdr");
}

bool VEKKFLGeomContextualSubMenuAdpt::Builder::CanInheritGraphicProperties() const
{
    constexpr int CurveDimension = 1;
    const VEKIKvo3DBehavior_var behavior = _feature;
    // The result code of IsAShape is itself the answer. The dimension must exceed 1: a curve with
    // 1 is refused, a surface with 2 goes on.
    if (!behavior || SUCCEEDED(behavior->IsAShape()) ||
        VEKPyvUtilitiesBody::GetHigherDimFromSpec(_feature) <= CurveDimension)
        return false;
    // Remains 0 when the feature does not answer VEKIKFLFeatureType, and that value is then
    // compared with NoKeep.
    int keepMode = 0;
    if (const VEKIKFLFeatureType_var type = _feature)
        type->GetKeepMode(keepMode);
    return keepMode != VEKIKFLFeatureType::NoKeep;
}

void VEKKFLGeomContextualSubMenuAdpt::Builder::AddGraphicPropertiesEntry()
{
    // Read once, at the first call; a later change of the variable has no effect while the program
    // runs.
    static const bool switchedOn = VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_WBQ_INHERIT_GP_UI");
    const VEKISurfacicCopyNode_var copyNode = _feature;
    // This entry never opens a chain, so at least one other must come before it.
    if (!switchedOn || !_first || !copyNode || !CanInheritGraphicProperties())
        return;
    int inherits = 0;
    copyNode->GetGPFromInput(inherits);
    // The entry offers the opposite of the present state: inherit when the value is 0, reset
    // otherwise.
    const VEKString header = inherits == 0 ? "VEKTorvaneInheritGPFromInputHdr" : "VEKTorvaneResetGPFromInputHdr";
    // Without a registered header no entry is added.
    if (VEKCommandHeader::GetHeaderFromList(header))
        Append(header);
}

void VEKKFLGeomContextualSubMenuAdpt::Builder::AddFathersEntries()
{
    const VEKISpecObject_var feature = _feature;
    // A missing feature, father or interface each lead to null here, and the chain then stays as
    // it is.
    const VEKIKFLApplicativeContextualSubMenu_var father = feature ? feature->GetFather() : nullptr;
    const VEKRef<VEKCmdAccess> entries = father ? father->CreateSubMenuOfChild() : nullptr;
    if (!entries || !_last)
        return;
    // The link must be made before Follow, which moves _last away from the entry that the father's
    // entries hang on.
    _last->SetNext(entries.Get());
    Follow(entries);
}
