#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <shape/VEKDuxPartAgent.h>

struct VEKKFLUIAcquisition;

/// What a command says its input is. The agent only keeps it.
enum VEKKFLUIGeometricType : int
{
    VEKKFLUIAnyGeometry = 0,
};

/// The selection agent of the feature commands: one for each input that the user picks.
///
/// It filters each pick, makes a feature of a picked cell and remembers those it made, so that the command can remove
/// the unused ones at its end. On a right click in the viewer it offers to create the input on the fly.
///
///     agent = new VEKKFLUIFeatureAgent("FirstPoint");
///     agent->SetOrderedPointAcq(VEKKFLUIFeatureAgent::UsualBehavior);
class QUORLITH_API VEKKFLUIFeatureAgent : public VEKDuxFilteringPartAgent
{
    VEK_DECLARE_CLASS(VEKKFLUIFeatureAgent);

    /// Whether a pick may designate what a shape only implies, such as its axis.
    enum VEKImplicitSelection : int
    {
        ImplicitWithModifier = 0, ///< Only while the first modifier key is held.
        ImplicitNever = 1,
        ImplicitAlways = 2,
    };

    /// The agent only keeps it.
    enum VEKConnexSelection : int
    {
        AnyConnexity = 0,
    };

    enum VEKInfiniteSelection : int
    {
        AcceptInfinite = 0,
        RefuseInfiniteCurves = 1,
        RefuseInfiniteSurfaces = 2,
        RefuseInfinite = 3,
    };

    /// Whether a right click in the viewer offers the agent's menu items.
    enum VEKContextualCreation : int
    {
        WithContextualCreation = 0,
        WithoutContextualCreation = 1,
    };

    static constexpr VEKBehavior UsualBehavior = VEKAgentPrevalues | VEKAgentHighlights | VEKAgentRepeats;

    explicit VEKKFLUIFeatureAgent(const VEKString& name, const char* promptKey = nullptr, VEKBehavior behavior = 0,
                                  unsigned long featurizationBehavior = 0, const VEKBaseUnknown_var& support = nullptr,
                                  VEKImplicitSelection implicitMode = ImplicitWithModifier,
                                  VEKConnexSelection connexMode = AnyConnexity, unsigned long featurizationMode = 0,
                                  VEKContextualCreation contextualCreation = WithContextualCreation);
    ~VEKKFLUIFeatureAgent() override;

    void InitializeAcquisition() override;
    /// A platform error refuses the pick.
    VEKBaseUnknown* DecodeNotification(VEKCommand* from, VEKNotification* notification) override;
    /// After AddOrderedChildrenBodyAcq, multi-selections and geometrical sets give way to their accepted members.
    VEKSO* GetListOfValues() override;
    VEKPathElement* PrecheckPath(VEKPathElement* path) override;
    VEKPathElement* CheckPath(VEKPathElement* path, int valuating) override;
    VEKPathElement* ExtraProcessPath(VEKPathElement* path, int valuating, VEKBaseUnknown_var value) override;

    virtual void SetImplicitSelectionMode(VEKImplicitSelection mode) { _implicitMode = mode; }
    virtual VEKImplicitSelection GetImplicitSelectionMode() { return _implicitMode; }
    /// The feature that the agent works for.
    virtual void SetFeature(VEKISpecObject_var feature) { _feature = std::move(feature); }
    virtual VEKISpecObject_var GetFeature() { return _feature; }
    virtual void SetGeometricType(VEKKFLUIGeometricType type) { _geometricType = type; }
    virtual VEKKFLUIGeometricType GetGeometricType() { return _geometricType; }
    virtual void SetConnexSelectionMode(VEKConnexSelection mode) { _connexMode = mode; }
    virtual VEKConnexSelection GetConnexSelectionMode() { return _connexMode; }
    virtual void SetInfiniteSelectionMode(VEKInfiniteSelection mode) { _infiniteMode = mode; }
    virtual VEKInfiniteSelection GetInfiniteSelectionMode() { return _infiniteMode; }
    /// The feature that was created on the fly for this input.
    virtual void SetOTFFeature(VEKISpecObject_var feature) { _onTheFlyFeature = std::move(feature); }
    virtual VEKISpecObject_var GetOTFFeature() { return _onTheFlyFeature; }

    /// When it is not 0, picks in a functional body are featurized in that body's way. On leaving such a body the
    /// agent's behaviour word becomes UsualBehavior, whatever it was.
    void SetFunctionalMode(int mode) { _functionalMode = mode; }

    /// Sets the behaviour word and the workbench's featurization, which replaces the constructor's.
    void PutBehaviors(VEKBehavior behavior);
    void GetAgentBehavior(unsigned long& oBehavior, VEKBaseUnknown_var& oSupport, unsigned long& oMode) const;

    /// Each accepts more types, after those accepted so far, and adds the items that create them to the menu.
    void AddOrderedPointAcq();
    void AddOrderedLineAcq();
    void AddOrderedCurveAcq();
    void AddOrderedPlaneAcq();
    void AddOrderedSurfAcq();
    void AddOrderedVolumeAcq();
    void AddOrderedAxisSystemAcq();
    void AddOrderedMechanicalToolAcq();
    /// Accepts multi-selections and geometrical sets, but only when the behaviour word already takes many values.
    void AddOrderedChildrenBodyAcq();

    /// Each starts the list of types afresh and calls PutBehaviors. The menu keeps the items it had.
    void SetOrderedPointAcq(VEKBehavior behavior);
    void SetOrderedLineAcq(VEKBehavior behavior);
    void SetOrderedCurveAcq(VEKBehavior behavior);
    void SetOrderedPlaneAcq(VEKBehavior behavior);
    void SetOrderedSurfAcq(VEKBehavior behavior);
    void SetOrderedVolumeAcq(VEKBehavior behavior);
    void SetOrderedAxisSystemAcq(VEKBehavior behavior);
    void SetOrderedCloudAcq(VEKBehavior behavior);

    /// Add to the agent's menu items, replace them, and take from them.
    void SetContextualMenu(VEKGuiContextualMenuData data);
    void SetNewContextualMenu(VEKGuiContextualMenuData data);
    void RemoveContextualMenu(VEKGuiContextualMenuData data);

    /// Appends the agent's items to a menu. The chosen one's notification goes to the agent's father.
    void BuildCommandStackContextualMenu(VEKDlgContextualMenu* menu);
    void ContextualMenuSelection(VEKCommand* entry, VEKNotification* chosen, void* notificationToLaunch);

    /// When the path is that of a multi-selection or a geometrical set, it leaves the set and the accepted members
    /// come in. The index is a position in the set, and moves back for each value removed at or before it.
    void ValidateMultiSelection(VEKPathElement* path, VEKSO* set, int& ioIndex);

    /// Removes the features that this agent's picks created: all of them, or only those that nothing uses.
    void RemoveImportedObjects(VEKBoolean onlyUnused);

private:
    void AdoptWorkingPath();
    void AcquireAlso(const VEKKFLUIAcquisition& acquisition);
    void AcquireOnly(const VEKKFLUIAcquisition& acquisition, VEKBehavior behavior);
    void UnhighlightExpandedMembers();

    VEKRef<VEKPathElement> FilterPath(VEKPathElement& path);
    void RemoveImplicitElements(VEKPathElement& path) const;
    bool IsRefusedAsInfinite(const VEKPathElement& path) const;
    bool WouldSelectEnclosingSet(VEKPathElement& path) const;
    void FollowFunctionalContext(const VEKPathElement& path);
    void AppendAcceptedMember(VEKPathElement& path);

    bool IsOfAcceptedType(const VEKISpecObject_var& feature) const;
    void AddMembers(const VEKISpecObject_var& group, VEKSO& set, int& ioIndex, VEKFrmEditor& editor);

    /// `examined` holds the features whose answer waits for this one.
    static VEKBoolean MustBeRemoved(const VEKISpecObject_var& feature, VEKListValVEKISpecObject_var examined = {});

    VEKISpecObject_var _feature;
    VEKISpecObject_var _onTheFlyFeature;
    VEKWeak<VEKBaseUnknown> _multiSelectionElement; // From one PrecheckPath to the next CheckPath.
    VEKKFLUIGeometricType _geometricType = VEKKFLUIAnyGeometry;
    VEKImplicitSelection _implicitMode;
    VEKConnexSelection _connexMode;
    VEKContextualCreation _contextualCreation;
    VEKGuiContextualMenuData _menuData;
    VEKInfiniteSelection _infiniteMode = AcceptInfinite;
    VEKListValVEKISpecObject_var _importedFeatures;
    bool _multiSelectionMode = false;
    VEKRef<VEKSO> _storedSelection; // The members that an expansion highlighted.
    int _functionalMode = 0;
    bool _inFunctionalContext = false;
};
