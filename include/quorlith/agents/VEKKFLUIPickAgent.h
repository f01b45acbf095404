#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>
#include <scene/VEKPickPath.h>
#include <topology/VEKCell.h>

class VEKViewer;

/// Finds out what is under the pointer. It is no dialog agent, and keeps the viewer that was current when it was made.
class QUORLITH_API VEKKFLUIPickAgent
{
public:
    VEKKFLUIPickAgent();
    virtual ~VEKKFLUIPickAgent();

    /// The foremost hit of the pointer's last event, and all the hits where it is now. Both fail without a viewer.
    HRESULT GetCurrentPickPath(VEKPickPath& oPick);
    HRESULT GetPickPaths(VEKPickPathList& oPicks);

    /// Appends the cells that were hit; none is listed twice.
    HRESULT GetPickSubElements(VEKPickPathList& picks, VEKListPtrVEKCell& oCells);

    /// Appends the picks that are on the feature: the first for each geometry.
    HRESULT SortPickPaths(VEKPickPathList& picks, const VEKISpecObject_var& feature, VEKPickPathList& oSorted);

private:
    VEKWeak<VEKViewer> _viewer;
};
