#pragma once

#include <model/VEKISpecObject.h>

/// The rules of a part's structure. Each operation accepts an empty feature.
class VEK_API VEKMecModServices
{
public:
    /// Appends the features that modify this one.
    static void GetInverseModified(VEKListValVEKISpecObject_var& oModifiers, const VEKISpecObject_var& feature);

    /// Whether the feature may stand where it does in its shape body or, when it is in none yet, after the current
    /// feature: its inputs must come before it, and no other feature may modify those that it modifies.
    static HRESULT ValidateInsertInShapeBody(const VEKISpecObject_var& feature, const VEKISpecObject_var& current);

    static bool IsAKFLTool(const VEKISpecObject_var& feature);
    static bool IsPrivateKFLTool(const VEKISpecObject_var& feature);

    /// Writes 0 when the feature, or one that holds it, is switched off; else 1.
    static HRESULT ActivationStatus(const VEKISpecObject_var& feature, int& oActive);
};
