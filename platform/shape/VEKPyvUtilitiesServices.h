#pragma once

#include <model/VEKISpecObject.h>

class VEKCldBody;

/// What the workbench asks about features, and does to them. Each operation accepts an empty feature.
class VEK_API VEKPyvUtilitiesServices
{
public:
    /// A B-rep feature is named after its support too, as in "Box.1\Face.1".
    static VEKUnicodeString GetSpecDisplayName(const VEKISpecObject_var& feature);

    /// Borrowed; null when the result is not a cloud of points. May raise the modeler's error.
    static VEKCldBody* GetFirstCldBody(const VEKISpecObject_var& feature);

    /// 0 when the result falls into several pieces. Their number is written whenever there is a result.
    static int HasUsableVertices(const VEKISpecObject_var& feature, int& oPieces);

    /// 1 in an ordered geometrical set or a hybrid body.
    static int IsFeatureInShapeBody(const VEKISpecObject_var& feature);

    /// Whether some solid feature depends on this one.
    static HRESULT HasImpactingSolidAggregators(const VEKISpecObject_var& feature, VEKBoolean& oImpacts);

    static int IsUpToDate(const VEKISpecObject_var& feature);

    /// Raises nothing: a failed update answers E_FAIL, and the feature's VEKIUpdateError says why.
    static HRESULT Update(const VEKISpecObject_var& feature);

    /// Those that pointed to the old feature point to the new one, except where that would make a feature depend
    /// on itself. Answers how many attributes changed.
    static int Replace(const VEKISpecObject_var& oldFeature, const VEKISpecObject_var& newFeature);

    /// Removes the feature and the B-rep features that only it used. One already removed is left alone.
    static void Remove(const VEKISpecObject_var& feature);

    /// Removes a B-rep feature that nothing uses, and no other feature.
    static void RemoveBRep(const VEKISpecObject_var& feature);

    /// Marks the feature as an input of its group, which shows it when it is collapsed.
    static void ManageAsGroupInput(const VEKISpecObject_var& feature);

    /// What the tree keeps about the feature's node. Reading fails, and writes nothing, before the first writing.
    static HRESULT GetVisuGraphModelInteger(const VEKISpecObject_var& feature, int& oValue);
    static HRESULT SetVisuGraphModelInteger(const VEKISpecObject_var& feature, int value);
};
