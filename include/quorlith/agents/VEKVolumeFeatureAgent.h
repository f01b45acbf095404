#pragma once

#include <quorlith/Export.h>
#include <shape/VEKFeatureAgent.h>

class VEKXSO;

/// Lets the user designate a volume of a body by one of its faces. Preselection shows the volume's edges, and the
/// highlight its faces. Its owner sets the accepted types and the behaviours.
class QUORLITH_API VEKVolumeFeatureAgent : public VEKFeatureAgent
{
    VEK_DECLARE_CLASS(VEKVolumeFeatureAgent);

    explicit VEKVolumeFeatureAgent(const VEKString& name);

    void PutIntoPSO() override;
    void PutIntoHSO() override;

    /// Ends the path at the volume that the picked face bounds; between two, at the one behind it. A face that
    /// bounds none stays the leaf. A path without a face is refused, and so is an inner face seen edge-on.
    VEKPathElement* PrecheckPath(VEKPathElement* path) override;

private:
    /// Fills the set with the volume's cells of that dimension. S_FALSE when the path holds no volume.
    HRESULT Highlight(VEKXSO* set, int dimension, VEKPathElement* path);
};
