/*
 * Gives geometric features a dimension display, and marks the part's container as a provider for
 * it.
 */
#include <shape/VEKIDimVisualization.h>

#include <foundation/VEKDictionary.h>
#include <shape/VEKShapeTypes.h>

namespace {

class DimensionDisplay final : public VEKExtension<VEKIDimVisualization>
{
public:
    void SetProvider(const VEKIDimProvider_var& provider) override { _provider = provider.Get(); }
    VEKIDimProvider_var GetProvider() const override { return _provider.Get(); }

private:
    // A strong handle here would let a feature prolong its provider's life.
    VEKWeak<VEKIDimProvider> _provider;
};

VEK_EXTEND(VEKExtension<VEKIDimProvider>, "VEKPartContainer");
VEK_EXTEND(DimensionDisplay, VEKShapeType::Geom);

} // namespace
