/*
 * Limits picking to the part being worked on and replaces a picked cell in the path with a feature
 * made from it. CheckPath refuses a path by returning null, and leaves the rest of the decision to
 * the base class. Featurize edits the path in place, following the behaviour and support last
 * given to the constructor or to SetAgentBehavior.
 */
#include <shape/VEKFeatureAgent.h>

#include <shape/VEKIBRepAccess.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIPrtPart.h>
#include <shell/VEKFrmEditor.h>

namespace {

VEKIPrtPart_var PartIn(VEKPathElement path)
{
    return path.Search<VEKIPrtPart>();
}

bool HoldsRemovedFeature(const VEKPathElement& path)
{
    return std::ranges::any_of(path, [](const VEKISpecObject_var& feature) { return feature && feature->IsRemoved(); });
}

} // namespace

VEKFeatureAgent::VEKFeatureAgent(const VEKString& name, const char* promptKey, VEKBehavior behavior,
                                 unsigned long featurizationBehavior, VEKBaseUnknown_var support,
                                 unsigned long featurizationMode)
    : VEKPathElementAgent(name, promptKey, behavior), _featurizationBehavior(featurizationBehavior),
      _support(std::move(support)), _featurizationMode(featurizationMode)
{
    if (const VEKFrmEditor* editor = GetEditor())
        _activeObjectPath = editor->GetUIActiveObject();
}

void VEKFeatureAgent::SetAgentBehavior(unsigned long featurizationBehavior, VEKBaseUnknown_var support,
                                       unsigned long featurizationMode)
{
    _featurizationBehavior = featurizationBehavior;
    _support = std::move(support);
    _featurizationMode = featurizationMode;
}

int VEKFeatureAgent::ElementInContext(const VEKPathElement* path) const
{
    if (!path)
        return 0;
    const VEKIPrtPart_var picked = PartIn(*path);
    const VEKIPrtPart_var active = PartIn(_activeObjectPath);
    // Refuses only when both parts are known and differ: a path without a part passes, and so does
    // any path while the active one has no part.
    return !picked || !active || picked == active;
}

VEKPathElement* VEKFeatureAgent::CheckPath(VEKPathElement* path, int valuating)
{
    // The context test must come first: it answers 0 for a null path, which HoldsRemovedFeature
    // would dereference.
    if (!ElementInContext(path) || HoldsRemovedFeature(*path))
        return nullptr;
    return VEKPathElementAgent::CheckPath(path, valuating);
}

VEKBaseUnknown_var VEKFeatureAgent::Featurize(VEKPathElement& path, int valuating)
{
    const VEKIBRepAccess_var picked = path.GetLeaf();
    // A leaf that is no B-rep access leaves `picked` empty, so the last test also protects the
    // calls on it below.
    if (!valuating || _featurizationBehavior == 0 || !VEKIFeaturize_var(picked))
        return path.GetLeaf();

    const VEKIFeaturize_var onSupport = VEKBRepDecode(picked->GetCells()[1], _support);
    // When the support's result does not have the cell, the cell is featurized where it was
    // picked.
    const VEKISpecObject_var feature =
        (onSupport ? onSupport : VEKIFeaturize_var(picked))->Featurize(_featurizationBehavior);
    if (feature) {
        path.RemoveElement(picked.Get());
        path.AddChildElement(feature.Get());
    }
    return feature;
}
