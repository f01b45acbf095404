#pragma once

#include <foundation/Handles.h>

// Interfaces without operations: an object answers one to say what it is, and selection agents filter by them.

#define VEK_TYPE_INTERFACE(Interface)                                                                                  \
    class VEK_API Interface : public VEKBaseUnknown                                                                    \
    {                                                                                                                  \
        VEK_INTERFACE(Interface, VEKBaseUnknown);                                                                      \
    };                                                                                                                 \
    using Interface##_var = VEKVar<Interface>

// Features, by their place in the part.
VEK_TYPE_INTERFACE(VEKIMechanicalFeature);
VEK_TYPE_INTERFACE(VEKIBasicTool);
VEK_TYPE_INTERFACE(VEKIKFLTool);
VEK_TYPE_INTERFACE(VEKIVopNonOrderedGeometricalSet);
VEK_TYPE_INTERFACE(VEKISketch);
VEK_TYPE_INTERFACE(VEKI2DOutput);
VEK_TYPE_INTERFACE(VEKIKFLMultiSelAccess);

// Features, by the result that they have now.
VEK_TYPE_INTERFACE(VEKIKvoZeroDimResult);
VEK_TYPE_INTERFACE(VEKIKvoMonoDimResult);
VEK_TYPE_INTERFACE(VEKIKvoBiDimResult);
VEK_TYPE_INTERFACE(VEKIKvoTriDimResult);
VEK_TYPE_INTERFACE(VEKIKvoPoint);
VEK_TYPE_INTERFACE(VEKIKvoLine);
VEK_TYPE_INTERFACE(VEKIKvoPlane);
VEK_TYPE_INTERFACE(VEKICLDGeom);
VEK_TYPE_INTERFACE(VEKIKFLCloudResult);

// Cells of a result, picked or featurized. A border cell bounds one cell, a wire cell belongs to no face.
VEK_TYPE_INTERFACE(VEKIFVertex);
VEK_TYPE_INTERFACE(VEKIBorderFVertex);
VEK_TYPE_INTERFACE(VEKIWireFVertex);
VEK_TYPE_INTERFACE(VEKIREdge);
VEK_TYPE_INTERFACE(VEKIBorderREdge);
VEK_TYPE_INTERFACE(VEKIWireREdge);
VEK_TYPE_INTERFACE(VEKIVopUseVolumeAccess);

// Featurized edges only.
VEK_TYPE_INTERFACE(VEKIKvoRedge);
VEK_TYPE_INTERFACE(VEKIKvoFedge);
VEK_TYPE_INTERFACE(VEKIKvoBorderRedge);
VEK_TYPE_INTERFACE(VEKIKvoWireRedge);

// Elements that a shape implies without having them as cells, such as the axis of a cylinder.
VEK_TYPE_INTERFACE(VEKICharacteristicAxis);
VEK_TYPE_INTERFACE(VEKICharacteristicExtremity);
VEK_TYPE_INTERFACE(VEKICharacteristicPlanarSubElement);

// Sides of a part's container that only the libraries of the features call.
VEK_TYPE_INTERFACE(VEKIKFLMultiSelFactory);
VEK_TYPE_INTERFACE(VEKIKFLPrivateFactory);
