#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

class VEKBody;
class VEKKFLUIFeatureAgent;
class VEKKFLUIPickAgent;
class VEKMathDirection;
class VEKMathPoint;
class VEKPathElement;
class VEKPathElementAgent;
class VEKPickPath;
using VEKPickPathList = VEKList<VEKRef<VEKPickPath>>;
VEK_DECLARE_HANDLE(VEKI3DCompass);
VEK_DECLARE_HANDLE(VEKIKFLFactory);
VEK_DECLARE_HANDLE(VEKIKFLMultiSelFactory);
VEK_DECLARE_HANDLE(VEKIKFLPrivateFactory);

/// What commands, widgets and feedback ask about the part being worked on, and about its features.
class QUORLITH_API VEKGuiBasicUtilitiesServices
{
public:
    VEKGuiBasicUtilitiesServices() = delete;

    /// The container of the part in the current editor's active path, else of that in the working path. Without a
    /// current editor it is empty, and so are the next five.
    static VEKIContainer_var GetCurrentContainer();
    static VEKISpecObject_var GetCurrentPart();
    static VEKIKFLFactory_var GetCurrentKFLFactory();
    static VEKIKFLMultiSelFactory_var GetCurrentKFLMultiSelFactory();
    static VEKIKFLPrivateFactory_var GetCurrentKFLPrivateFactory();
    static VEKI3DCompass_var GetInfraCompass();

    /// Where the caller of a stacked command works. The path is held until another one, or null, takes its place;
    /// the getter lends it.
    static void SetWorkingPath(VEKPathElement* path);
    static VEKPathElement* GetWorkingPath();

    /// A copy of the current editor's active path, without the document at its top; null without an editor.
    static VEKRef<VEKPathElement> GetWorkingPathFrmEditor();

    /// Where a label should point. Preset both outputs: a point or a curve leaves the direction alone, and for a
    /// cloud, or a point without a body, the point is written even though the answer is E_FAIL.
    static HRESULT ComputeLabelPosition(const VEKISpecObject_var& feature, VEKMathPoint& ioPoint,
                                        VEKMathDirection& ioDirection);

    /// The centre of the one domain of the body that was picked on the feature. When no pick is on the feature, the
    /// list is replaced by the fall-back pick.
    static HRESULT GetVEKMathPointFromPickPath(VEKKFLUIPickAgent& agent, VEKPickPathList& ioPicks,
                                               const VEKISpecObject_var& feature, VEKPickPath& fallBack,
                                               VEKBody* const& body, VEKMathPoint& oPoint);

    /// Turns the selection into features and, at the same positions, their supports (empty where there is none).
    /// The defaults stand in for an empty result. The flag drops to 0 once something real is decoded, and a body is
    /// taken only when it is 0 already and the body does not hold the reference feature. The kinds come back empty.
    /// On E_FAIL for a B-rep feature without support, the lists keep what was decoded before it.
    static HRESULT VEKKFLDecodeBrepPourMultiSel(VEKKFLUIFeatureAgent* featureAgent, VEKPathElementAgent* pathAgent,
                                                VEKListValVEKISpecObject_var& oFeatures,
                                                VEKListValVEKISpecObject_var& oSupports,
                                                const VEKISpecObject_var& defaultFeature,
                                                const VEKISpecObject_var& defaultSupport, VEKBoolean& ioIsDefault,
                                                VEKRawCollint& ioKinds, const VEKISpecObject_var& reference);

    /// 1 for a local inverse, whose inverted element is then written.
    static int IsLocalInverse(const VEKISpecObject_var& feature, VEKISpecObject_var& oElement);

    /// E_FAIL, and the flag 0, for anything but a sketch.
    static HRESULT IsSketchObjectADatum(const VEKISpecObject_var& feature, VEKBoolean& oIsDatum);

    static void ManageAsGroupInput(const VEKISpecObject_var& feature);

private:
    // Not a counted handle: at unload, the objects of the path may be gone with their libraries.
    static VEKPathElement* _pWorkingPath;
};
