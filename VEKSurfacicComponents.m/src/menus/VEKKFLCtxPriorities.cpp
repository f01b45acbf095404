// The order of the workbench's contextual menus. The items and categories themselves live in sibling libraries; each
// row here extends one of their late types with its priority. A late type without a row is unordered.
// docs/writing-a-command.md lists the rows for those libraries, in this order: a change here changes it too.

#include <foundation/VEKDictionary.h>
#include <quorlith/menus/VEKIKFLCtxComponentPriority.h>

// Defines a small extension class for one late type and registers it, so that a query for
// VEKIKFLCtxComponentPriority on such a component reaches the number. The late type enters as
// text, so a misspelt row still compiles and the intended component stays unordered. Two rows for
// one late type define the same class twice, which does not compile.
#define MENU_PRIORITY(LateType, number)                                                                                \
    class LateType##Priority final : public VEKIKFLCtxComponentPriority                                                \
    {                                                                                                                  \
        VEK_DECLARE_CLASS(LateType##Priority);                                                                         \
        HRESULT GetPriority(int& oPriority) override                                                                   \
        {                                                                                                              \
            oPriority = number;                                                                                        \
            return S_OK;                                                                                               \
        }                                                                                                              \
    };                                                                                                                 \
    VEK_IMPLEMENT_CLASS(LateType##Priority, VEKMetaKind::BoaExtension, VEKIKFLCtxComponentPriority, #LateType);        \
    VEK_REGISTER_BOA(VEKIKFLCtxComponentPriority, LateType##Priority)

// Categories. They share their sequence with the items that stand outside any category.
MENU_PRIORITY(VEKKFLFlagsExpansionCategory, 6);
// The numbers 24 to 29 are left free by the items outside any category, which stop at 23 and go on
// at 30. These categories therefore stand between VEKKFLFraDirCompassDirMenu and VEKKFLCheckMenu.
MENU_PRIORITY(VEKKFLWireframeCategory, 24);
MENU_PRIORITY(VEKKFLLawCategory, 25);
MENU_PRIORITY(VEKKFLSurfacesCategory, 26);
MENU_PRIORITY(VEKKFLVolumesCategory, 27);
MENU_PRIORITY(VEKKFLOperationsCategory, 28);
MENU_PRIORITY(VEKKFLAdvancedReplicationToolsCategory, 29);

// Items outside any category.
MENU_PRIORITY(VEKKFLCenterGraphMenu, 1);
// Categories and these items together use 1 to 36 without a gap or a repeat. A new row in the
// middle moves the later ones on: a new 9 shifts 9 to 36, the categories 24 to 29 included.
MENU_PRIORITY(VEKKFLReframeOnHSOMenu, 2);
MENU_PRIORITY(VEKKFLSwapHideShowMenu, 3);
MENU_PRIORITY(VEKKFLOpenPropertyMenu, 4);
MENU_PRIORITY(VEKKFLOtherSelectionsMenu, 5);
// Follows 5 directly because 6 belongs to VEKKFLFlagsExpansionCategory.
MENU_PRIORITY(VEKKFLEditMenu, 7);
MENU_PRIORITY(VEKKFLRemoveMenu, 8);
MENU_PRIORITY(VEKKFLDefaultOriginMenu, 9);
MENU_PRIORITY(VEKKFLDefaultExtremityMenu, 10);
MENU_PRIORITY(VEKKFLSwapExtremitiesMenu, 11);
MENU_PRIORITY(VEKKFLForceRemoveMenu, 12);
MENU_PRIORITY(VEKKFLDefaultSelMenu, 13);
MENU_PRIORITY(VEKKFLForceDefaultSelMenu, 14);
MENU_PRIORITY(VEKKFLReplaceMenu, 15);
MENU_PRIORITY(VEKKFLFraDirEditComponentsMenu, 16);
MENU_PRIORITY(VEKKFLFraDirXAxisMenu, 17);
MENU_PRIORITY(VEKKFLFraDirYAxisMenu, 18);
MENU_PRIORITY(VEKKFLFraDirZAxisMenu, 19);
MENU_PRIORITY(VEKKFLFraDirLocalXAxisMenu, 20);
MENU_PRIORITY(VEKKFLFraDirLocalYAxisMenu, 21);
MENU_PRIORITY(VEKKFLFraDirLocalZAxisMenu, 22);
MENU_PRIORITY(VEKKFLFraDirCompassDirMenu, 23);
// Takes up the sequence after the last category, which has 29.
MENU_PRIORITY(VEKKFLCheckMenu, 30);
MENU_PRIORITY(VEKKFLG0SelectionChainMenu, 31);
MENU_PRIORITY(VEKKFLG1SelectionChainMenu, 32);
MENU_PRIORITY(VEKKFLComplG1SelectionChainMenu, 33);
MENU_PRIORITY(VEKKFLCoordinatesMenu, 34);
MENU_PRIORITY(VEKKFLNoSelectionMenu, 35);
MENU_PRIORITY(VEKKFLRotationMenu, 36);

// Unordered items.
MENU_PRIORITY(VEKKFLListMenu, Unordered);
// The name Unordered is found through the interface that the generated class derives from. For an
// item, such a row ranks the same as having no row. These items do not overtake one another, so
// they keep the order in which they were added.
MENU_PRIORITY(VEKKFLSketchBased, Unordered);
MENU_PRIORITY(VEKKFLGoToProfileDefMenu, Unordered);
MENU_PRIORITY(VEKKFLRemoveUnusedCtxFeatsMenu, Unordered);
MENU_PRIORITY(VEKKFLUninverseLocalInverseMenu, Unordered);

// Wireframe. From here on, items are numbered inside their category.
MENU_PRIORITY(VEKKFLSketchMenu, 1);
// Inner numbers are compared only between items whose categories have the same number, so each
// category can start again at 1. Item 28 of the wireframe category, 24, still stands before item 1
// of the surfaces category, 26.
MENU_PRIORITY(VEKKFLSketchPosMenu, 2);
MENU_PRIORITY(VEKKFLPointMenu, 3);
MENU_PRIORITY(VEKKFLMidpointMenu, 4);
MENU_PRIORITY(VEKKFLEndpointMenu, 5);
MENU_PRIORITY(VEKKFLLineMenu, 6);
MENU_PRIORITY(VEKKFLRefXAxisMenu, 7);
MENU_PRIORITY(VEKKFLRefYAxisMenu, 8);
MENU_PRIORITY(VEKKFLRefZAxisMenu, 9);
MENU_PRIORITY(VEKKFLRefLocalXAxisMenu, 10);
MENU_PRIORITY(VEKKFLRefLocalYAxisMenu, 11);
MENU_PRIORITY(VEKKFLRefLocalZAxisMenu, 12);
MENU_PRIORITY(VEKKFLRefCompassDirMenu, 13);
// A repeated number would compile. The two items would then stand in the order in which they were
// added, so the numbers must differ wherever the order matters.
MENU_PRIORITY(VEKKFLPlaneMenu, 14);
MENU_PRIORITY(VEKKFLRefXYPlaneMenu, 15);
MENU_PRIORITY(VEKKFLRefYZPlaneMenu, 16);
MENU_PRIORITY(VEKKFLRefZXPlaneMenu, 17);
MENU_PRIORITY(VEKKFLRefLocalXYPlaneMenu, 18);
MENU_PRIORITY(VEKKFLRefLocalYZPlaneMenu, 19);
MENU_PRIORITY(VEKKFLRefLocalZXPlaneMenu, 20);
MENU_PRIORITY(VEKKFLIntersectMenu, 21);
MENU_PRIORITY(VEKKFLProjectMenu, 22);
MENU_PRIORITY(VEKKFLExtremumMenu, 23);
MENU_PRIORITY(VEKKFLSpineMenu, 24);
MENU_PRIORITY(VEKKFLCurveParMenu, 25);
MENU_PRIORITY(VEKKFLIsoparMenu, 26);
MENU_PRIORITY(VEKKFLAxisSystemMenu, 27);
MENU_PRIORITY(VEKKFLCoGpointMenu, 28);

// Laws.
MENU_PRIORITY(VEKKFLLawMenu, 1);

// Surfaces.
MENU_PRIORITY(VEKKFLExtrudeMenu, 1);
// These follow every law entry, whatever their own numbers, since 26 comes after 25.
MENU_PRIORITY(VEKKFLRevolMenu, 2);
MENU_PRIORITY(VEKKFLOffsetMenu, 3);
MENU_PRIORITY(VEKKFLSweepMenu, 4);
MENU_PRIORITY(VEKKFLFillMenu, 5);
MENU_PRIORITY(VEKKFLLoftMenu, 6);

// Volumes.
MENU_PRIORITY(VEKKFLVolumeExtrudeMenu, 1);
// The category number 27 puts these after the surfaces and before the operations.
MENU_PRIORITY(VEKKFLVolumeRevolveMenu, 2);
MENU_PRIORITY(VEKKFLVolumeLoftMenu, 3);
MENU_PRIORITY(VEKKFLVolumeSweepMenu, 4);

// Operations.
MENU_PRIORITY(VEKKFLAssembleMenu, 1);
// The operations stand in category 28, so even the highest number here stays ahead of the
// replication tools in 29.
MENU_PRIORITY(VEKKFLBoundaryMenu, 2);
MENU_PRIORITY(VEKKFLExtractMenu, 3);
MENU_PRIORITY(VEKKFLExtractC0Menu, 4);
MENU_PRIORITY(VEKKFLExtractC1Menu, 5);
MENU_PRIORITY(VEKKFLExtractMultiMenu, 6);
MENU_PRIORITY(VEKKFLExtrapolMenu, 7);
MENU_PRIORITY(VEKKFLCurveSmoothMenu, 8);
MENU_PRIORITY(VEKKFLTrimMenu, 9);
MENU_PRIORITY(VEKKFLAffinityMenu, 10);
MENU_PRIORITY(VEKKFLSplitMenu, 11);
MENU_PRIORITY(VEKKFLInverseMenu, 12);
MENU_PRIORITY(VEKKFLTesselateMenu, 13);
MENU_PRIORITY(VEKKFLDisconnectMenu, 14);

// Advanced replication tools.
MENU_PRIORITY(VEKKFLMultiplePointMenu, 1);
// Last of the numbered categories; the top-level items from 30 on come after it.
MENU_PRIORITY(VEKKFLGridSetMenu, 2);

// Flags expansion.
MENU_PRIORITY(VEKKFLFlagsExpandAllMenu, 1);
// The place of a row in this table has no effect. These two come last here, yet their category has
// number 6 and stands before VEKKFLEditMenu with 7.
MENU_PRIORITY(VEKKFLFlagsCollapseAllMenu, 2);
