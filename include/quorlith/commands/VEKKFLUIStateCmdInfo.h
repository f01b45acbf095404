#pragma once

#include <foundation/Types.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

/// Tells a feature command in which context it is created. A command keeps the pointer it is given and never owns the
/// object; a command made without one edits.
class QUORLITH_API VEKKFLUIStateCmdInfo
{
public:
    enum VEKKFLUIStateCmdDatumMode : int
    {
        DatumFromPreference = 0,
        DatumOn = 1,
        DatumOff = 2,
        DatumUnavailable = 3
    };

    enum VEKKFLUIStateCmdContext : int
    {
        OrdinaryCreation = 0,
        ShapeFeature = 1,
        SheetMetalFeature = 3 ///< A shape feature too.
    };

    enum VEKKFLUIStateCmdWorkbenchContext : int
    {
        InsideWorkbench = 0,
        OutsideWorkbench = 1
    };

    /// What a shape feature does to its body.
    enum VEKKFLUIStateCmdBoolOpe : int
    {
        NoBooleanOperation = 1,
        AddMaterial = 2,
        RemoveMaterial = 3
    };

    /// How a concrete command treats the features that stacked commands create for it.
    enum VEKKFLUIStateCmdContextualBehavior : int
    {
        NotAggregated = 0,
        Aggregated = 1
    };

    enum VEKKFLUIStateCmdCheckConnexityBehavior : int
    {
        SkipConnexityCheck = 0,
        CheckConnexity = 1
    };

    /// The other values belong to the libraries that define workbenches.
    enum VEKKFLUIStateWorkBench : int
    {
        DefaultWorkbench = 0
    };

    VEKKFLUIStateCmdInfo() = default;
    explicit VEKKFLUIStateCmdInfo(VEKKFLUIStateCmdContextualBehavior contextualMode);
    explicit VEKKFLUIStateCmdInfo(VEKKFLUIStateCmdDatumMode datumMode,
                                  VEKKFLUIStateCmdContext context = OrdinaryCreation);

    /// The argument of the stackable command headers. It aggregates, and lives from load to unload.
    static VEKKFLUIStateCmdInfo& GetLibraryDefault();

    /// Asks the part-infrastructure preference anew at each call, unless a mode was given.
    int IsDatumModeOn() const;

    /// Answers the context itself.
    int IsShapeFeatureModeOn() const { return _context; }

    // The setters that answer something answer 0.
    int IsCreationOutsideWBQModeOn() const { return _workbenchContext; }
    int SetCreationOutsideWBQMode(VEKKFLUIStateCmdWorkbenchContext context);

    int GetBooleanOperation() const { return _booleanOperation; }
    int SetBooleanOperation(VEKKFLUIStateCmdBoolOpe operation);

    /// The menu entry that started the command on the fly.
    VEKUnicodeString GetSelectorContextualItem() const { return _selectorContextualItem; }
    int SetSelectorContextualItem(VEKUnicodeString item);

    /// Which variant of its feature the command makes.
    int GetFeatureId() const { return _featureId; }
    void SetFeatureId(int id) { _featureId = id; }

    int GetContextualAgregMode() const { return _contextualMode; }
    void SetContextualAgregMode(VEKKFLUIStateCmdContextualBehavior mode) { _contextualMode = mode; }

    int GetConnexityCheckStatus() const { return _connexityCheck; }
    void SetConnexityCheckStatus(VEKKFLUIStateCmdCheckConnexityBehavior status) { _connexityCheck = status; }

    int IsRepeatAfterOkMode() const { return _repeatAfterOk; }
    void SetRepeatAfterOkMode(int mode) { _repeatAfterOk = mode; }

    /// Inserting after the current feature and creating for a non-connex result are one and the same mode.
    int GetInsertAfterCurrentFeatMode() const { return _insertAfterCurrentFeature; }
    void SetInsertAfterCurrentFeatMode(int mode) { _insertAfterCurrentFeature = mode; }
    int IsCreationNonConnexMode() const { return _insertAfterCurrentFeature; }
    int SetCreationNonConnexMode(int mode);

    HRESULT GetWorkbench(VEKKFLUIStateWorkBench& oWorkbench) const;
    HRESULT SetWorkbench(const VEKKFLUIStateWorkBench& workbench);

private:
    VEKKFLUIStateCmdDatumMode _datumMode = DatumFromPreference;
    VEKKFLUIStateCmdContext _context = OrdinaryCreation;
    VEKKFLUIStateCmdWorkbenchContext _workbenchContext = InsideWorkbench;
    VEKKFLUIStateCmdBoolOpe _booleanOperation = NoBooleanOperation;
    VEKUnicodeString _selectorContextualItem;
    int _featureId = 0;
    VEKKFLUIStateCmdContextualBehavior _contextualMode = NotAggregated;
    VEKKFLUIStateCmdCheckConnexityBehavior _connexityCheck = CheckConnexity;
    int _repeatAfterOk = 0;
    int _insertAfterCurrentFeature = 0;
    VEKKFLUIStateWorkBench _workbench = DefaultWorkbench;
};
