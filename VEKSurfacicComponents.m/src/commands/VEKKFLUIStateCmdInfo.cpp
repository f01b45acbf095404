#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>

#include <foundation/VEKDictionary.h>
#include <shape/VEKIVopPartInfrastructurePreferencesAtt.h>

namespace {

VEKKFLUIStateCmdInfo libraryDefault(VEKKFLUIStateCmdInfo::Aggregated);

bool IsDatumModePreferred()
{
    using Preferences = VEKIVopPartInfrastructurePreferencesAtt;
    int mode = 0;
    if (const auto preferences = VEKInstantiateComponent<Preferences>(Preferences::Controller))
        preferences->GetDatumMode(mode);
    return mode != 0;
}

} // namespace

VEKKFLUIStateCmdInfo::VEKKFLUIStateCmdInfo(VEKKFLUIStateCmdContextualBehavior contextualMode)
    : _contextualMode(contextualMode)
{}

VEKKFLUIStateCmdInfo::VEKKFLUIStateCmdInfo(VEKKFLUIStateCmdDatumMode datumMode, VEKKFLUIStateCmdContext context)
    : _datumMode(datumMode), _context(context),
      _booleanOperation(context == ShapeFeature ? AddMaterial : NoBooleanOperation)
{}

VEKKFLUIStateCmdInfo& VEKKFLUIStateCmdInfo::GetLibraryDefault()
{
    return libraryDefault;
}

int VEKKFLUIStateCmdInfo::IsDatumModeOn() const
{
    switch (_datumMode) {
    case DatumFromPreference: return IsDatumModePreferred();
    case DatumOff:
    case DatumUnavailable: return 0;
    default: return _datumMode;
    }
}

int VEKKFLUIStateCmdInfo::SetCreationOutsideWBQMode(VEKKFLUIStateCmdWorkbenchContext context)
{
    _workbenchContext = context;
    return 0;
}

int VEKKFLUIStateCmdInfo::SetBooleanOperation(VEKKFLUIStateCmdBoolOpe operation)
{
    _booleanOperation = operation;
    return 0;
}

int VEKKFLUIStateCmdInfo::SetSelectorContextualItem(VEKUnicodeString item)
{
    _selectorContextualItem = std::move(item);
    return 0;
}

int VEKKFLUIStateCmdInfo::SetCreationNonConnexMode(int mode)
{
    SetInsertAfterCurrentFeatMode(mode);
    return 0;
}

HRESULT VEKKFLUIStateCmdInfo::GetWorkbench(VEKKFLUIStateWorkBench& oWorkbench) const
{
    oWorkbench = _workbench;
    return S_OK;
}

HRESULT VEKKFLUIStateCmdInfo::SetWorkbench(const VEKKFLUIStateWorkBench& workbench)
{
    _workbench = workbench;
    return S_OK;
}
