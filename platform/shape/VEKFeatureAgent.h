#pragma once

#include <interaction/VEKPathElementAgent.h>

/// Acquires the features of the part being worked on, and makes a feature of a picked cell.
class VEK_API VEKFeatureAgent : public VEKPathElementAgent
{
    VEK_CLASS(VEKFeatureAgent, VEKPathElementAgent);

    /// The featurization behaviour is made of VEKIFeaturize's modes; with none, a picked cell stays as it is. A cell
    /// that the support's result has too is featurized on the support.
    explicit VEKFeatureAgent(const VEKString& name, const char* promptKey = nullptr, VEKBehavior behavior = 0,
                             unsigned long featurizationBehavior = 0, VEKBaseUnknown_var support = nullptr,
                             unsigned long featurizationMode = 0);

    void SetAgentBehavior(unsigned long featurizationBehavior, VEKBaseUnknown_var support,
                          unsigned long featurizationMode);
    unsigned long GetFeaturizationBehavior() const { return _featurizationBehavior; }
    const VEKBaseUnknown_var& GetFeaturizationSupport() const { return _support; }
    unsigned long GetFeaturizationMode() const { return _featurizationMode; }

    /// Where the agent works: at first, the active path of its editor.
    const VEKPathElement& GetActiveObjectPath() const { return _activeObjectPath; }
    void SetActiveObjectPath(const VEKPathElement& path) { _activeObjectPath = path; }

    /// 0 for a path that leads into another part than the one the agent works in.
    int ElementInContext(const VEKPathElement* path) const;

    /// Also refuses what is out of context, or has been removed.
    VEKPathElement* CheckPath(VEKPathElement* path, int valuating) override;

protected:
    VEKBaseUnknown_var Featurize(VEKPathElement& path, int valuating) override;

private:
    unsigned long _featurizationBehavior;
    VEKBaseUnknown_var _support;
    unsigned long _featurizationMode;
    VEKPathElement _activeObjectPath;
};
