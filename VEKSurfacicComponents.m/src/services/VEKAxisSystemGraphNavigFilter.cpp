#include <foundation/VEKDictionary.h>
#include <model/VEKINavigateFilter.h>

/// Keeps every node under an axis system in the tree.
class VEKAxisSystemGraphNavigFilter : public VEKINavigateFilter
{
    VEK_DECLARE_CLASS(VEKAxisSystemGraphNavigFilter);

    VEKBoolean AcceptNode(VEKBaseUnknown*) override { return VEKTrue; }
};

VEK_IMPLEMENT_CLASS(VEKAxisSystemGraphNavigFilter, VEKMetaKind::BoaExtension, VEKINavigateFilter, "AxisSystem");
VEK_REGISTER_BOA(VEKINavigateFilter, VEKAxisSystemGraphNavigFilter);
